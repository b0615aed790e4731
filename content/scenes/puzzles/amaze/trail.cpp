#include "content/scenes/puzzles/amaze/trail.h"

namespace content::amaze {
namespace {

using namespace engine;

// Points nearer than this to the last one add nothing to a track of straight runs.
constexpr float kShortestStep = 0.05f;

}  // namespace

void Trail::LateUpdate() {
    const Vec3 lead = leader->Position();
    if (track.empty() || glm::distance(track.front(), lead) > kShortestStep) track.push_front(lead);

    Vec3 ahead = lead;
    float left = gap;
    for (std::size_t point = 0; point < track.size(); ++point) {
        const Vec3 behind = track[point];
        const float length = glm::distance(ahead, behind);
        if (length < left) {
            left -= length;
            ahead = behind;
            continue;
        }
        const Vec3 spot = Lerp(ahead, behind, left / length);
        const Vec3 way = ahead - spot;
        GetObject().SetPosition(spot);
        GetObject().SetEulerAngles({0, glm::degrees(std::atan2(way.x, way.z)), 0});
        track.resize(point + 1);
        return;
    }
    // Until she has gone as far as the gap, the track's start is as near as one can follow.
    GetObject().SetPosition(track.back());
}

}  // namespace content::amaze
