#pragma once

#include <string_view>
#include <vector>

#include "content/scenes/stage.h"
#include "engine/camera/spline.h"

// The pieces of the runner's scene. Places on a track are metres from the starting line, and metres to the
// right of its middle.
namespace content::runner {

inline constexpr float kRunSpeed = 4.5f;
inline constexpr float kLaneWidth = 1;
inline constexpr float kHalfTrackWidth = 2.5f;
// The splines begin this far before the starting line, so that the camera has ground under it.
inline constexpr float kRunUp = 8;
inline constexpr float kFinish = 78;

// That place, turned by `facing` from the way the track runs.
art::Placement Along(const Spline& track, float distance, float across = 0, float facing = 0);

// Each is dressed, has its end gate, and is left without light.
Spline& Boardwalk(Object& parent);
Spline& BlossomWalk(Object& parent);
Spline& RedCarpet(Object& parent);

// The same four men wait on every track; `firstLook` picks who they are.
void AddCouples(Spline& track, Object& heroinesHead, int firstLook);

struct Course {
    // Seven stretches, parted by spaces. Each shows its three lanes: '+' a line of treats, 'x' a bin, '.'
    // free.
    std::string_view stretches;
    int treatsInALine;
    // Emoji, which the stretches take in turn.
    std::vector<std::string_view> treats;
    art::Mood mood;
};

// One variant's pickups, obstacles and light, switched off. The obstacles make way for `followers`' men.
Object& AddCourse(Object& parent, const Spline& track, const Course& course, const Object& followers);

}  // namespace content::runner
