/*
 * Answers the pickups, obstacles and men reported through GameEvents. Pickups fill the bar and a
 * full bar becomes a star; an obstacle drains the bar and, once it is low, costs a star. Each
 * change of stars is passed on as an event and to the outfits, and starCheck holds the bar still
 * until its animation ends. The star count then decides whether a man stays with his partner or
 * joins the followers.
 */
#include "game/minigames/action/runner/collect_controller.h"

#include "game/minigames/action/runner/change_outfit_controller.h"
#include "game/minigames/action/runner/couple.h"
#include "game/minigames/action/runner/game_events.h"

namespace MiniGames::Runner {
namespace {

// Just under 0.9: with steps of 0.1, nine pickups fill an empty bar even if rounding leaves the
// sum slightly short.
constexpr float kFullBar = 0.89f;
constexpr float kEmptyBar = 0.1f;
constexpr float kChangeSeconds = 0.15f;
constexpr float kRowDepth = 0.55f;
// She slows down for the prize catch, for the rest of the run.
constexpr float kStrollSpeed = 2;

float FillOf(const SpriteRenderer& sprite) {
    return sprite.material.GetFloat(SpriteRenderer::kFill);
}

Tween TweenFill(SpriteRenderer& sprite, float from, float to, float seconds = kChangeSeconds) {
    return TweenFromTo(sprite, from, to, seconds,
                       [&sprite](float fill) { sprite.material.SetFloat(SpriteRenderer::kFill, fill); });
}

}  // namespace

void CollectController::Awake() {
    instance = this;
    GameEvents& events = *GameEvents::instance;
    events.onCollectTrigger.Add(*this, &CollectController::OnPickup);
    events.onEnemyTrigger.Add(*this, &CollectController::OnObstacle);
    events.onMaleTrigger.Add(*this, &CollectController::OnMan);
}

void CollectController::OnPickup(int kind) {
    if (kind != 1) return;
    Vibrate(VibrationType::Soft);
    // With all stars lit, a pickup still vibrates but adds nothing.
    if (starCheck || starCount == kMostStars) return;
    const float fill = FillOf(*bar);
    i = fill + barLoadNum;
    if (i >= kFullBar) {
        GainStar(fill);
    } else {
        StepBar(fill, i, 0.1f);
    }
}

void CollectController::OnObstacle(int kind) {
    if (kind != 1) return;
    Vibrate(VibrationType::Heavy);
    if (starCheck) return;
    const float fill = FillOf(*bar);
    i = fill;
    // Right after a gain the bar is at 0, so the next obstacle costs the star at once. With a
    // single star left, a low bar stays as it is.
    if (fill > kEmptyBar) {
        i -= barLoadNum;
        StepBar(fill, i, kChangeSeconds);
    } else if (starCount > 1) {
        LoseStar();
    }
}

void CollectController::GainStar(float fill) {
    starCheck = true;
    // The first star has index 0, so the count before the increase is the index of the next one:
    // with one star, this lights stars[1].
    TweenFill(*stars.at(starCount), 0, 1);
    const auto drain = [this] {
        bar->material.SetFloat(SpriteRenderer::kFill, 1);
        TweenFill(*bar, 1, 0).Id(0.0f).OnComplete(*this, [this] { starCheck = false; });
    };
    // The bar runs up to i, jumps to 1 and drains to 0, and only then is starCheck released. The
    // tween needs i as target and id, so i is reset afterwards.
    TweenFill(*bar, fill, i).Id(i).OnComplete(*this, drain);
    i = 0;
    ++starCount;
    GameEvents::instance->ChangeTrigger(starCount);
    ChangeOutfitController::instance->DressFor(starCount);
}

void CollectController::LoseStar() {
    starCheck = true;
    // The lost star is paid back as a nearly full bar: with a step of 0.1 it falls from 1 to 0.9.
    i = 1 - barLoadNum;
    StepBar(1, i, kChangeSeconds);
    // Raised before the decrease, since listeners expect the old count. After it, the count is the
    // index of the star to fade: going from 3 to 2 fades stars[2].
    GameEvents::instance->BackChangeTrigger(starCount);
    --starCount;
    TweenFill(*stars.at(starCount), 1, 0).OnComplete(*this, [this] { starCheck = false; });
    ChangeOutfitController::instance->DressFor(starCount);
}

void CollectController::StepBar(float from, float to, float seconds) {
    Tweens::Kill(to);
    TweenFill(*bar, from, to, seconds).Id(to);
}

void CollectController::OnMan(Object& male) {
    const auto isMarked = [&male](char mark) { return male.name.find(mark) != std::string::npos; };
    const bool isEasy = isMarked('1');
    const bool isOrdinary = isEasy || isMarked('2');
    if (!isOrdinary && !isMarked('V')) return;

    const Couple couple(male);
    // A man marked '1' needs two stars, one marked '2' or 'V' needs three. This runs on every
    // physics step, so a star gained within his reach still wins him; the break-up then turns off
    // his collider, so that he is taken once.
    if (starCount < (isEasy ? 2 : kMostStars)) {
        couple.Kiss();
    } else if (isOrdinary) {
        couple.BreakUp();
        TakeFollower(male, 0.5f);
    } else {
        couple.BreakUpWithAScene();
        follower->speed = kStrollSpeed;
        TakeFollower(male, 1.1f);
    }
}

void CollectController::TakeFollower(Object& male, float delay) {
    const Ref<Object> slot = pos.at(man ? 0 : 1);
    // Worked out before the delay, because man and x already move on to the next follower below.
    // The first two men get slots 0 and 1 at depth 0, the third slot 0 at -0.55.
    const Vec3 place = slot->LocalPosition() + Vec3(0, 0, x);
    After(delay, [this, joiner = Ref<Object>(male), slot, place] {
        joiner->SetParent(*pos.at(1)->Parent());
        TweenLocalMove(*joiner, place, 0.5f);
        // In the group's own space, so that a bend taken meanwhile does not leave him running askew.
        TweenLocalRotateTo(*joiner, slot->LocalRotation(), 0.5f);
    });
    if (!man) x -= kRowDepth;
    man = !man;
}

}  // namespace MiniGames::Runner
