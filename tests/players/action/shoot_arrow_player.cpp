/*
 * Converts a point in the scene into a finger stroke and uses it to shoot at the man of each
 * couple. StrokeTo only computes, AimAt presses and drags, and the caller releases to let the
 * arrow go.
 */
#include "tests/players/action/shoot_arrow_player.h"

#include "engine/platform/screen.h"
#include "game/minigames/action/shootarrow/couple_spawner.h"
#include "game/minigames/action/shootarrow/shoot_arrow.h"
#include "tests/players/player.h"

namespace playtest {

using namespace MiniGames::ShootArrow;

Vec2 StrokeTo(const Vec3& point) {
    const ShootArrow& archer = Playthrough::Find<ShootArrow>();
    const Vec3 now = archer.follow->EulerAngles();
    const Vec3 wanted = ToEuler(LookRotation(point - archer.follow->Position()));
    // DeltaAngle takes the short way round, so turning from 350 to 10 degrees counts as 20 and not
    // -340.
    return Vec2(DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)) / archer.dragSpeed *
           Screen::Size();
}

void AimAt(Playthrough& game, const Vec3& point) {
    const Vec2 stroke = StrokeTo(point);
    game.Press(game.ScreenCentre() - stroke / 2.0f);
    game.SweepTo(game.ScreenCentre() + stroke / 2.0f, 0.5f);
    game.Wait(kReactionSeconds);
}

namespace {

void ShootEachMan(Playthrough& game) {
    const ShootArrow& archer = game.Find<ShootArrow>();
    game.Wait(1);
    for (const Ref<Object>& couple : CoupleSpawner::instance->couples) {
        const Object& man = couple->Child(0);
        // Aims afresh for each arrow until the couple is inactive, so a miss is followed by
        // another shot.
        while (couple->IsActive() && man.name == "man") {
            game.Notice([&] { return archer.IsPullable(); });
            AimAt(game, man.Position());
            game.Release();
            game.Wait(1);
        }
    }
}

const Player kPlayer("ShootArrow", {{"win", GameState::Complete, ShootEachMan}}, Counting("howMuchBow", 3));

}  // namespace
}  // namespace playtest
