#pragma once

// What nearly every mini-game's scene is staged with.

#include <optional>
#include <vector>

#include "content/art/effects/effects.h"
#include "content/art/kit.h"
#include "content/art/widgets/banners.h"
#include "content/art/widgets/bars.h"
#include "content/art/widgets/buttons.h"
#include "content/art/widgets/hints.h"
#include "content/art/widgets/markers.h"
#include "content/art/widgets/tutorials.h"
#include "game/shell/camera/camera_controller.h"

namespace content {

using namespace engine;
namespace clips = art::clips;
namespace fx = art::fx;
namespace looks = art::looks;

// A camera's place, the point that it looks at, and its vertical field of view in degrees.
struct Framing {
    Vec3 from;
    Vec3 towards;
    float fieldOfView = 33;
    std::optional<float> blendSeconds;
};

// The game scene's camera takes the view of the level's live virtual camera. Points are in the parent's
// space.
VirtualCamera& AddCamera(Object& parent, const Framing& framing);
// One camera for each framing, of which the first is live.
CameraController& AddCameras(Object& parent, const std::vector<Framing>& framings);

// A holder that starts switched off, for one of a level's variants.
Object& Variant(Object& parent, std::string name);

// Calls `direct` in every frame, once the rules have had their turn, for as long as `object` is active.
// For acting that only follows the rules, such as a face that lights up; it must not change their course.
void EachFrame(Object& object, std::function<void()> direct);

// Shows a person that many metres above their root, on top of their clip, except while they are limp.
// `height` is asked once in every frame.
void Lift(const art::Person& person, std::function<float()> height);
// As Lift, by an offset in the world's axes that `offset` works out from the root it is given, so that a
// copy of the person is shifted by its own.
void Shift(const art::Person& person, std::function<Vec3(const Object& root)> offset);

}  // namespace content
