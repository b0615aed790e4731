#pragma once

#include <compare>
#include <map>

#include "engine/render/gl/program.h"
#include "engine/render/material.h"

namespace engine::gl {

// What a mesh's shader has to do. Each mix gets a program of its own, because a software renderer pays for
// every branch whether it is taken or not.
struct MeshFeatures {
    bool depthOnly = false;
    bool skinned = false;
    bool scaledBones = false;
    bool palette = false;
    bool textured = false;
    bool seeThrough = false;
    bool twoSided = false;
    bool fog = false;
    bool lightEachPixel = false;
    int shadowTaps = 0;
    PatternKind pattern = PatternKind::None;
    const SurfaceShader* surface = nullptr;

    auto operator<=>(const MeshFeatures&) const = default;
};

class MeshShaders {
public:
    // Compiles the program on first use; throws when a surface shader does not compile.
    const Program& Find(const MeshFeatures& features);

private:
    std::map<MeshFeatures, Program> programs;
};

}  // namespace engine::gl
