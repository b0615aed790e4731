#pragma once

#include "content/scenes/stage.h"
#include "game/minigames/puzzles/classroom/button_controller.h"
#include "game/minigames/puzzles/classroom/gameplay_controller.h"

// The two acts of the evening class, and what they share.
namespace content::class_room {

// What an act is wired to.
struct Wiring {
    MiniGames::ClassRoom::GameplayController& acting;
    MiniGames::ClassRoom::ButtonController& choices;
    Object& hud;
};

struct Triangle {
    const art::Person& player;
    const art::Person& admirer;
    const art::Person& girlfriend;
};

// The player sits on the right, his admirer on the left and his girlfriend behind them.
void StageLesson(const Wiring& wiring);
// As the girlfriend turns to look, each shows what they make of the reply on the note, or of its lack.
void AddAnswerReactions(const Wiring& wiring, const Text& reply, const Triangle& cast);
// The first two meet by the door, which his girlfriend opens.
void StageAfterClass(const Wiring& wiring);

art::Look PlayerLook();
art::Look AdmirerLook();

// A white sheet that fills the camera's view.
MeshRenderer& AddFlash(const VirtualCamera& camera, float alpha);
// Makes a button wait at scale zero, and do something when it is pressed.
Object& Bind(const Trackable& owner, Button& button, std::function<void()> press);

}  // namespace content::class_room
