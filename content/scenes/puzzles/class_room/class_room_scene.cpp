/*
 * Assembles the evening class: the controllers, the HUD and a turned room with one part for each
 * act. BuildClassRoom fills in the controllers' parts before it calls StageLesson and
 * StageAfterClass, because both build into them through the shared Wiring. The helpers for looks,
 * flashes and buttons serve both acts.
 */
#include "content/scenes/puzzles/class_room/acts.h"
#include "game/minigames/puzzles/classroom/level_controller.h"

namespace content::class_room {

// Each act makes its own figures, so sharing the looks is what keeps the player and the admirer
// recognisable from one act to the next.
art::Look PlayerLook() {
    return looks::Man(6);
}

art::Look AdmirerLook() {
    return looks::Woman(5).WithHair(art::Hair::Long, 0xf7bf45);
}

MeshRenderer& AddFlash(const VirtualCamera& camera, float alpha) {
    // The sheet is 6 wide and 1 in front of the camera, so it spans about 143 degrees (twice the
    // arctangent of 3). It is turned by 180 to face back at the lens.
    Object& sheet = art::Place(camera.GetObject(), "Flash", art::Shape().Panel({6, 6}, art::paint::kWhite),
                               {.at = {0, 0, 1}, .facing = 180});
    auto& flash = sheet.Get<MeshRenderer>();
    // Being unlit keeps it pure white in any room's light, and being always on top keeps things
    // nearer than 1 from showing through. Only `alpha` decides how much of the scene is covered.
    flash.material = {.color = {1, 1, 1, alpha}, .shading = Shading::Unlit, .alwaysOnTop = true};
    return flash;
}

Object& Bind(const Trackable& owner, Button& button, std::function<void()> press) {
    button.GetObject().SetLocalScale(0);
    button.onClick.Add(owner, std::move(press));
    return button.GetObject();
}

}  // namespace content::class_room

namespace content {

void BuildClassRoom(Scene& scene) {
    using namespace MiniGames::ClassRoom;
    using namespace class_room;

    auto& level = scene.Create("Level").Add<LevelController>();
    const Wiring wiring{.acting = scene.Create("Gameplay").Add<GameplayController>(),
                        .choices = scene.Create("Buttons").Add<ButtonController>(),
                        .hud = art::Hud(scene)};
    level.gameplayController = wiring.acting;

    // The rules push the note along the world's z, so the room is turned until that is towards the neighbour.
    Object& room = art::Group(scene, "ClassRoom", {.facing = 90});
    wiring.acting.firstPart = room.Create("Lesson");
    // The second act is a variant of the room beside the first, so the two sets can fill the same
    // space.
    wiring.acting.secondPart = Variant(room, "AfterClass");
    StageLesson(wiring);
    StageAfterClass(wiring);
}

}  // namespace content
