#pragma once

#include <vector>

#include "engine/core/template.h"
#include "game/minigames/common/spawning.h"
#include "game/minigames/pranks/handhold/bar.h"
#include "game/minigames/pranks/handhold/level_controller.h"
#include "game/minigames/pranks/handhold/visuals.h"
#include "game/shell/camera/camera_controller.h"
#include "game/shell/tutorial/tutorial_once.h"

namespace MiniGames::HandHold {

// Spawns the three walkers, takes the touches, and directs the endings (characters_endings.cpp).
class Characters : public MiniGameController {
public:
    using PlayerGender = Gender;
    using CoupleLeftGender = Gender;
    using CoupleRightGender = Gender;

    static constexpr int kWalkCamera = 0;
    static constexpr int kEndingCamera = 2;
    static constexpr float kRestingFieldOfView = 22.61987f;

    // The man's template and the woman's. Each puts a Visuals on its root.
    std::vector<Template> Visuals;
    PlayerGender playerGender = PlayerGender::Woman;
    CoupleLeftGender coupleLeftGender = CoupleLeftGender::Woman;
    CoupleRightGender coupleRightGender = CoupleRightGender::Man;
    Ref<Object> playerPos;
    Ref<Object> coupleLefPos;
    Ref<Object> coupleRightPos;

    // Zooms in while the finger is held.
    Ref<VirtualCamera> vc;
    Ref<CameraController> cameraController;
    Ref<Bar> bar;
    Ref<TutorialOnce> tuto;
    Ref<Object> you;
    Ref<Object> fail;
    Ref<Object> task;

    // Where the groom runs with the player, and where he goes when he is caught.
    Ref<Object> runPos;
    Ref<Object> praypos;
    // Where bride and groom go at the end of the track.
    Ref<Object> leftPos;
    Ref<Object> rightPos;
    // The targets of the two reaching hands, and the anchors that they follow.
    Ref<Object> playerRightHandTouchPosT;
    Ref<Object> rightCoupleRightHandTouchPosT;
    Ref<Object> inteLpOS;
    Ref<Object> inteRpOS;

    // The guests.
    std::vector<Ref<Animator>> sitting;
    // The two sceneries, which take turns from win to win.
    ObjectList envoriment;

    // The player, the bride and the groom. These throw until the level has started.
    HandHold::Visuals& playerVisual() const { return *player; }
    HandHold::Visuals& coupleLeftVisual() const { return *bride; }
    HandHold::Visuals& coupleRightVisual() const { return *groom; }

    void Initilize();
    void DeInitilize();
    // The walk has reached the end of the track.
    void Failtrigger();

private:
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnDrag() override;

    Ref<HandHold::Visuals> Spawn(int gender, Object& place) const;
    void DressForScenery();
    void OnLevelStateChanged(LevelState state);
    void BeginWalk();
    void Reach();

    void GetCaught();
    void EndWalk();
    void PlayWinEnding();
    void PlayLoseEnding();
    Routine Push();
    Routine Jump();
    void ReportAfter(float seconds, GameState result);

    Ref<HandHold::Visuals> player;
    Ref<HandHold::Visuals> bride;
    Ref<HandHold::Visuals> groom;

    bool isDragging = false;
    // Whether this press has lasted long enough to count, and to be caught.
    bool check = false;
    RoutineHandle touchCheck;
    // Whether new touches are still heard; not so after the end of the track.
    bool doNothingfail = true;
    // Whether the walk is still to begin, and the win still to come.
    bool onceCheck = true;
    bool once = true;
};

}  // namespace MiniGames::HandHold
