#pragma once

#include <functional>
#include <string>

#include "content/scenes/stage.h"

namespace content {

// Low on the right and away from the limbs that reach: over the player in LegTouch and Dokelette, over the
// partner who watches in HandHold and BlindLick. The hand hangs below and to the right of its fingertip: even
// lifted, it ends inside the right edge of every screen, which is always as wide as the reference canvas, and
// it stays above "Tap to start", the task banner and the coach's banner that takes its place.
inline constexpr Placement kCoachedHand{.anchor = anchor::kBottom, .at = {116, 360}};

// What the coach reads from a level that is played by holding a finger down while nobody looks.
struct HoldLesson {
    std::string emoji;
    // Such as "Hold to lick!".
    std::string invitation;
    std::function<bool()> isInPlay;
    // From the warning that the partner is about to look until she has stopped.
    std::function<bool()> isWatched;
    // Whether the prank is under way. The press that starts a level does not begin it.
    std::function<bool()> isPranking;
};

// A banner that takes the task's place during play, and says what the finger should do now.
void AddHoldCoach(Object& hud, HoldLesson lesson);

}  // namespace content
