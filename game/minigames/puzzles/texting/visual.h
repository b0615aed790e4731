#pragma once

#include "engine/core/object.h"

namespace Minigames::Texting {

// Dresses the couple, picks the backdrop, and poses a still copy of the man for his profile picture.
class Visual : public engine::Behaviour {
public:
    static constexpr engine::Vec3 kProfilePosition{500, -15.9f, -2.87f};
    static constexpr float kProfileScale = 10;

    // Every child of these but the first is a look.
    engine::Ref<engine::Object> man;
    engine::Ref<engine::Object> woman;
    // One child for each backdrop.
    engine::Ref<engine::Object> environments;
    engine::Ref<engine::Object> profileSpot;

private:
    void Awake() override;
};

}  // namespace Minigames::Texting
