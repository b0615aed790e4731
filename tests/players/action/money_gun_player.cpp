/*
 * Turns the gun on each man with a single drag, then keeps the finger down until he is complete.
 * The men are taken from the parent of the first Person found.
 */
#include "engine/platform/screen.h"
#include "game/minigames/action/moneygun/gun_control.h"
#include "game/minigames/action/moneygun/person.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::MoneyGun;

// Enough for the notes' arc to reach any man on the dance floor.
constexpr float kElevation = 8;

void Spray(Playthrough& game, const Person& man) {
    const Object& gun = game.Find<GunControl>().GetObject();
    const Vec3 toHim = man.GetObject().Position() - gun.Position();
    // The yaw is measured from the z axis, so a man 3 to the side and 3 ahead needs 45 degrees.
    const Vec3 aim =
        GunControl::kStraightAhead + Vec3(0, glm::degrees(std::atan2(toHim.x, toHim.z)), kElevation);
    const Vec3 turn = aim - gun.EulerAngles();
    // A turn of half kDegreesPerScreen takes a drag of half the screen.
    const Vec2 stroke = Vec2(turn.y, turn.z) / GunControl::kDegreesPerScreen * Screen::Size();
    game.Press(game.ScreenCentre() - stroke / 2.0f);
    game.SweepTo(game.ScreenCentre() + stroke / 2.0f, 0.5f);
    game.Notice([&] { return man.isComplete; });
    game.Release();
    game.Wait(0.1f);
}

void SprayEachManInTurn(Playthrough& game) {
    game.Wait(1);
    game.Tap(game.ScreenCentre());
    game.Wait(1);
    for (const Person* man : game.Find<Person>().GetObject().Parent()->FindAllInChildren<Person>()) {
        // Looked up when his turn comes, so a man completed by then is passed over.
        if (!man->isComplete) Spray(game, *man);
    }
}

const Player kPlayer("MoneyGun", {{"win", GameState::Complete, SprayEachManInTurn}},
                     Counting("MoneyGunLevel", 3));

}  // namespace
}  // namespace playtest
