/*
 * Follows a held touch from where it went down and pops the advice up once the stroke points down
 * an open way, at most once per touch; a run hides the advice and ends the watch.
 */
#include "content/scenes/puzzles/amaze/swipe_coach.h"

#include "engine/platform/pointer.h"
#include "engine/platform/screen.h"

namespace content::amaze {
namespace {

using namespace engine;

// In screen widths.
constexpr float kMeantAsSwipe = 0.12f;

}  // namespace

void SwipeCoach::LateUpdate() {
    if (Pointer::WentDown()) {
        strokeStart = Pointer::Position();
        isWatching = true;
    }
    const bool isRunning = !play->boxCollider->IsEnabled();
    if (isRunning) {
        Tweens::Kill(*advice);
        advice->SetLocalScale(0);
    }
    if (isRunning || !Pointer::IsHeld()) isWatching = false;
    if (!isWatching || !LeadsDownAnOpenWay((Pointer::Position() - strokeStart) / Screen::Size().x)) return;
    isWatching = false;
    Tweens::Kill(*advice);
    MiniGames::PopUp(*advice).Id(*advice);
}

bool SwipeCoach::LeadsDownAnOpenWay(const Vec2& stroke) const {
    if (glm::length(stroke) < kMeantAsSwipe) return false;
    // The longer axis decides: a stroke of (0.10, -0.14) measures about 0.17 and so asks about
    // Down.
    if (std::abs(stroke.x) > std::abs(stroke.y)) return stroke.x > 0 ? play->Right : play->Left;
    return stroke.y > 0 ? play->Up : play->Down;
}

}  // namespace content::amaze
