#pragma once

// What makes people kiss, hold hands, look at something or travel along a track.

#include <string>
#include <vector>

#include "content/art/people/person.h"
#include "engine/camera/spline.h"
#include "engine/ik/hand_holding_rig.h"
#include "engine/ik/kissing_rig.h"
#include "engine/ik/look_at.h"

namespace content {

// A disabled rig on `holder`. `one` and `other` are people's roots; each is given a FullBodyIk if it has
// none.
engine::KissingRig& AddKiss(engine::Object& holder, engine::Object& one, engine::Object& other);

// A rig on a new last child of `parent`, which has joined nobody yet.
engine::HandHoldingRig& AddHeldHands(engine::Object& parent);

engine::LookAtIk& AddGaze(const art::Person& person, engine::Object& target, float weight);

// A cart that does not turn with its track, which runs through those points.
engine::DollyCart& AddCart(engine::Scene& scene, std::string name, const std::vector<engine::Vec3>& track);

}  // namespace content
