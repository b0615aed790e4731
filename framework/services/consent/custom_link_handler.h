#pragma once

#include "engine/ui/text.h"

namespace framework {

// Opens a tapped link of its object's label in the in-app browser. The object needs a Text and a Button.
class CustomLinkHandler : public engine::Behaviour {
public:
    void OnPointerClick(engine::Vec2 screenPoint);

private:
    void Awake() override;

    engine::Ref<engine::Text> label;
};

}  // namespace framework
