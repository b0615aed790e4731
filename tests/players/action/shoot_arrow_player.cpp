#include "tests/players/action/shoot_arrow_player.h"
#include "game/minigames/action/shootarrow/couple_spawner.h"
#include "game/minigames/action/shootarrow/shoot_arrow.h"
#include "tests/players/player.h"

namespace playtest {

using namespace MiniGames::ShootArrow;

void AimAt(Playthrough& game, const Vec3& point) {
    const ShootArrow& archer = game.Find<ShootArrow>();
    const Vec3 now = archer.follow->EulerAngles();
    const Vec3 wanted = ToEuler(LookRotation(point - archer.follow->Position()));
    const Vec2 stroke = Vec2(DeltaAngle(now.y, wanted.y), DeltaAngle(now.x, wanted.x)) / archer.dragSpeed;
    game.Press(game.ScreenPoint(0.5f - stroke.x / 2, 0.5f - stroke.y / 2));
    game.MoveTo(game.ScreenPoint(0.5f + stroke.x / 2, 0.5f + stroke.y / 2), 0.5f);
    game.Wait(kReactionSeconds);
}

namespace {

void ShootEachMan(Playthrough& game) {
    const ShootArrow& archer = game.Find<ShootArrow>();
    game.Wait(1);
    for (const Ref<Object>& couple : CoupleSpawner::instance->couples) {
        const Object& man = couple->Child(0);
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
