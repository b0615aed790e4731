#pragma once

#include <array>

#include "engine/render/camera.h"
#include "game/minigames/common/mini_game.h"
#include "game/minigames/common/tap_controller.h"

namespace MiniGames::ShoeSorting {

// Takes the taps on the pile, and judges each two picks by their names.
class ChooseController : public TapController {
public:
    // Of a thing in the pile, which has a collider and a rigid body, and of one that has been picked.
    static constexpr const char* targetTag = "Target";
    static constexpr const char* enemyTag = "Enemy";

    // Whether a pick is flying or two are being judged. Taps pick nothing meanwhile.
    bool IsBusy() const { return static_cast<bool>(selected); }
    // The pick that waits in the first box for its match, or null.
    Object* Waiting() const { return isSecond == 1 ? selected1.Get() : nullptr; }

    // Raised at each second pick, with whether it makes a pair.
    Event<bool> onJudged;

    Ref<Camera> cameraScene;
    // The layers that a tap can hit.
    LayerMask tapLayers = kAllLayers;
    // Where the first and the second pick fly, and how they are turned there.
    std::array<Ref<Object>, 2> boxes;
    // Holds the boxes, and slides away with a pair.
    Ref<Object> parent;
    // The pile, which holds nothing else.
    Ref<Object> firstParent;

private:
    void OnTouchDown() override;

    void Pick(Object& thing);
    void CarryPairOff();
    void FinishPair();
    Tween PutBack(Object& thing, const Vec3& place);

    Ref<Object> selected1;
    Ref<Object> selected;
    // The box that the next pick goes to.
    int isSecond = 0;
    // Where the two picks lay.
    std::array<Vec3, 2> pos{};
};

}  // namespace MiniGames::ShoeSorting
