#pragma once

#include <functional>
#include <memory>

#include "engine/ui/shapes.h"

struct ImGuiContext;

namespace sdk {

// Runs Dear ImGui on the engine's pointer and keyboard, in the units of a screen canvas.
class ImGuiSurface {
public:
    ImGuiSurface();

    // Runs one frame, in which `layOut` makes the ImGui calls. The target must be centred on a screen canvas.
    void Frame(const std::function<void()>& layOut, engine::TriangleList& target);

private:
    void LoadFont();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    engine::Sprite fontAtlas;
};

}  // namespace sdk
