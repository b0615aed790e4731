#pragma once

#include "content/scenes/stage.h"
#include "game/minigames/pranks/blindlick/character_controller.h"
#include "game/minigames/pranks/blindlick/visuals.h"

namespace content::blind_lick {

inline constexpr int kWideCamera = 0;
inline constexpr int kDoorCamera = 3;

// The steps, faces and lines that fill out the rules' story, for the people whom they have spawned.
class Acting : public Behaviour {
public:
    Ref<MiniGames::BlindLick::CharacterController> rules;
    // These start at scale zero.
    Ref<Object> question;
    Ref<Object> busted;
    Ref<Object> won;

private:
    using Visuals = MiniGames::BlindLick::Visuals;

    // After the rules, which spawn the people when they start.
    int ExecutionOrder() const override { return 100; }
    void Start() override;
    void Update() override;

    void OnLevelStateChanged(MiniGames::BlindLick::LevelState state);
    void DropDisguise();
    void ActKiss();
    void ActWalkOut();
    void ActFeast();
    void ActCaught();
    void StretchTongueToTheScoop();

    Ref<Visuals> player;
    Ref<Visuals> man;
    Ref<Visuals> partner;
};

}  // namespace content::blind_lick
