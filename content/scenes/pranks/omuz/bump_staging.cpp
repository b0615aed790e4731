#include "content/scenes/pranks/omuz/bump_staging.h"

#include "game/minigames/pranks/omuz/behaviours.h"

namespace content::omuz {
namespace {

using namespace MiniGames::Omuz;
using art::Ramp;

constexpr float kContactSeconds = 0.4f;
constexpr Vec3 kContactSpot{0.48f, 0, 0};
constexpr Vec3 kRestingSpot{0.72f, 0, 1};
// For the hand-over, she and the camera step this far aside, clear of the one on her knees.
constexpr Vec3 kSideStep{0.52f, 0, 0};
// Where the player's head goes in the bump, and where it is when she stands straight.
constexpr Vec3 kLeaning{-0.3f, 1.55f, -0.05f};
constexpr Vec3 kUpright{0, 1.62f, 0.01f};

class BumpStaging : public Behaviour {
public:
    BumpStaging(LevelController& level, Object& focus) : level(level), focus(focus) {}

private:
    void Update() override {
        const LevelState state = level->State();
        hasBumped |= state == LevelState::Target || state == LevelState::Vip || state == LevelState::Wrong;
        if (!hasBumped) return;

        const float before = std::exchange(seconds, seconds + Time::Delta());
        const Spawner::Couples& couple = level->behaviours->MetCouple();
        focus->SetPosition(couple.rightPos->Position() + kSideStep * Ramp(0, 1, handOver));
        if (before == 0 && state == LevelState::Wrong)
            level->cameraController->ChangeCamera(LevelController::kBooksCamera);
        SteerPlayer();
        if (before < kContactSeconds && seconds >= kContactSeconds && state != LevelState::Wrong) {
            level->spawner->player.playerVisual->hit->Play();
        }
        if (couple.leftVisual->animator->IsIn("point")) PlayHandOver(*couple.leftVisual);
    }

    void SteerPlayer() const {
        Object& player = *level->spawner->player.playerPos;
        const Vec3 onHerWay = player.Parent()->TransformPoint({kPlayerLane, 0, 0});
        const Vec3 staged = Lerp(kContactSpot, kRestingSpot, Ramp(kContactSeconds - 0.15f, 1.4f, seconds));
        player.SetPosition(Lerp(onHerWay, focus->Position() + staged, Ramp(0, kContactSeconds, seconds)));
        player.SetLocalEulerAngles({0, -155 * Ramp(1, 1.7f, seconds) + 45 * handOver, 0});
        // Her back is let go of once more when she has stopped, which must not show.
        level->spawner->hitPos->SetLocalPosition(seconds < 2 * kContactSeconds ? kLeaning : kUpright);
    }

    // The two turn to each other.
    void PlayHandOver(const Visuals& partner) {
        handOver = MoveTowards(handOver, 1.0f, 2 * Time::Delta());
        partner.GetObject().SetLocalEulerAngles({0, -62 * handOver, 0});
    }

    Ref<LevelController> level;
    Ref<Object> focus;
    bool hasBumped = false;
    float seconds = 0;
    float handOver = 0;
};

}  // namespace

void StageTheBump(LevelController& level, Object& focus) {
    level.spawner->hitPos =
        art::Group(*level.spawner->player.playerPos, "Lean", {.at = kLeaning, .facing = 30, .roll = 8});
    focus.Add<BumpStaging>(level, focus);
}

}  // namespace content::omuz
