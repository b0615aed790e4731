#pragma once

#include "content/art/widgets/basics.h"

// A hand that shows what to do. The placement is where the fingertip goes. The hints repeat for as long as
// they are active, and each one's object has a canvas group to fade it with.
namespace art {

// A still hand whose fingertip is at its object's position.
engine::Object& PointingHand(engine::Object& parent, const engine::Placement& placement = {});

// The ring that marks a touch.
engine::Object& TapCursor(engine::Object& parent, const engine::Placement& placement = {});

engine::Object& TappingHint(engine::Object& hud, const engine::Placement& placement,
                            std::string caption = "");
engine::Object& HoldHint(engine::Object& hud, const engine::Placement& placement,
                         std::string caption = "Hold");

// Flicks along `stroke`, which is centred on the placement, and back again if `bothWays`.
engine::Object& SwipeHint(engine::Object& hud, const engine::Placement& placement,
                          engine::Vec2 stroke = {220, 0}, bool bothWays = false, std::string caption = "");

// Takes hold at the placement and carries to `offset` from there.
engine::Object& DragHint(engine::Object& hud, const engine::Placement& placement, engine::Vec2 offset,
                         std::string caption = "");

}  // namespace art
