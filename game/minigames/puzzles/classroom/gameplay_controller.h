#pragma once

#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/ik/look_at.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/common/staging.h"
#include "game/minigames/common/tap_controller.h"
#include "game/shell/camera/camera_controller.h"

namespace MiniGames::ClassRoom {

// Acts out what leads up to each stage of choices: the passing of the note, and the change of scene.
class GameplayController : public TapController {
public:
    static constexpr float kCaptionScale = 0.07771536f;
    static inline Ref<GameplayController> instance;

    // Both hold the player and then his neighbour.
    std::vector<Ref<LookAtIk>> lookAts;
    std::vector<Ref<FullBodyIk>> bipedIKs;
    // Both hold the thing that moves and then its destination.
    ObjectList womanHandPoses;
    ObjectList notes;
    Ref<Object> playerHand;

    // The buttons of the two stages, which start at scale zero. The last of `buttons2` is the VIP choice.
    ObjectList buttons;
    ObjectList buttons2;
    // The opening caption.
    Ref<Object> text;

    // The flash that fades in over the first part, and the one that fades out over the second.
    Ref<MeshRenderer> effect;
    Ref<MeshRenderer> effect2;
    Ref<Object> firstPart;
    Ref<Object> secondPart;
    Ref<Object> door;
    // Camera 0 shows the note being passed, and camera 2 its being answered.
    Ref<CameraController> cameraController;

    Routine StartGame();
    Routine WaitForTake();
    Routine SceneGo();

private:
    void Awake() override { instance = this; }
    void OnTouchDown() override {}

    void TakeNote();
    void SlideNote();
    void OfferAnswers();
    void ShowSecondPart();
    void OpenDoor();
};

}  // namespace MiniGames::ClassRoom
