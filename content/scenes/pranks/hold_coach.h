#pragma once

#include <functional>
#include <string>

#include "content/scenes/stage.h"

namespace content {

// Beside the actors' knees: the hand, which hangs below and to the right of its fingertip, then stays clear
// of the words on the task banner and on the coach's banner that takes its place.
inline constexpr Placement kCoachedHand{.anchor = anchor::kBottom, .at = {180, 300}};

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
