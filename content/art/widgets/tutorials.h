#pragma once

#include "content/art/widgets/basics.h"
#include "game/shell/tutorial/tap_and_hold_anim.h"
#include "game/shell/tutorial/tutorial.h"
#include "game/shell/tutorial/tutorial_once.h"

// The hands that a mini-game's rules play and kill. The placement is where the fingertip goes; a caption
// stands over it. They are hidden until they are played.
namespace art {

// Clear of the task banner, and of the faces in the middle of the screen.
inline constexpr engine::Placement kHintPlace{.anchor = engine::anchor::kBottom, .at = {60, 290}};

Tutorial& TutorialHand(engine::Object& hud, const engine::Placement& placement = kHintPlace,
                       std::string caption = "");
TutorialOnce& TutorialOnceHand(engine::Object& hud, const engine::Placement& placement = kHintPlace,
                               std::string caption = "");
// Play it with `hand.StartRoutine(hand.AnimHand())`.
TapAndHoldAnim& TapAndHoldHand(engine::Object& hud, const engine::Placement& placement = kHintPlace);

}  // namespace art
