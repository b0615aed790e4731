/*
 * Turns a few points into a dense list of samples with running distances, so that a lookup by
 * distance is a search and a mix of two neighbours. The constructor builds the list once, in the
 * object's space, and PositionAt and DirectionAt carry their results into world space on each
 * call. SplineFollower keeps a distance along the track and sets its object there.
 */
#include "engine/camera/spline.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kSamplesPerSpan = 24;

// Which way the track runs through a point. Weighing both sides alike keeps a short span from looping.
Vec3 DirectionThrough(const std::vector<Vec3>& points, int index, bool closed) {
    const int count = static_cast<int>(points.size());
    // Past the end of an open track the neighbour is the end point itself, so the difference on
    // that side is zero.
    const auto at = [&](int i) { return points[closed ? WrapIndex(i, count) : std::clamp(i, 0, count - 1)]; };
    return Normalized(Normalized(at(index + 1) - at(index)) + Normalized(at(index) - at(index - 1)),
                      kForward);
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points, bool closed) : closed(closed) {
    const int count = static_cast<int>(points.size());
    if (count < 2) throw std::invalid_argument("A spline needs at least two points");

    samples.push_back({0, points.front(), DirectionThrough(points, 0, closed)});
    // A closed track has one more span, from the last point to the first: four points make four
    // spans instead of three. Steps count from 1 because the point where a span begins is already
    // stored.
    for (int span = 0; span < (closed ? count : count - 1); ++span) {
        // Each span is a cubic Bezier curve.
        const Vec3& a = points[span];
        const Vec3& d = points[(span + 1) % count];
        // With handles of a third of the distance, a straight span runs at an even pace.
        const float handle = glm::distance(a, d) / 3;
        const Vec3 b = a + DirectionThrough(points, span, closed) * handle;
        const Vec3 c = d - DirectionThrough(points, span + 1, closed) * handle;
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerSpan;
            // The curve's point lies between early and late, and the line from one to the other is
            // its tangent there. Where the two coincide, the previous direction is kept.
            const Vec3 early = Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
            const Vec3 late = Lerp(Lerp(b, c, t), Lerp(c, d, t), t);
            const Vec3 position = Lerp(early, late, t);
            const Sample last = samples.back();
            samples.push_back({last.distance + glm::distance(last.position, position), position,
                               Normalized(late - early, last.direction)});
        }
    }
}

float Spline::Limit(float distance) const {
    // Rounding down also brings negative distances round: on a track of 10 m, -3 becomes 7. A
    // closed track of no length would divide by zero, so it takes the clamp below.
    if (closed && Length() > 0) return distance - std::floor(distance / Length()) * Length();
    return std::clamp(distance, 0.0f, Length());
}

Spline::Sample Spline::SampleAt(float distance) const {
    distance = Limit(distance);
    // Leaving out the first and last samples keeps both neighbours in range: distance 0 gives the
    // first pair, and the full length gives the last.
    const auto after =
        std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::distance);
    const Sample& before = *(after - 1);
    const float fraction = InverseLerp(before.distance, after->distance, distance);
    return {distance, Lerp(before.position, after->position, fraction),
            Lerp(before.direction, after->direction, fraction)};
}

Vec3 Spline::PositionAt(float distance) const {
    return GetObject().TransformPoint(SampleAt(distance).position);
}

Vec3 Spline::DirectionAt(float distance) const {
    // The 0 leaves out the object's position. Mixing and scale can change the length, hence the
    // normalizing.
    return Normalized(GetObject().WorldMatrix() * Vec4(SampleAt(distance).direction, 0), kForward);
}

void SplineFollower::Update() {
    if (!spline) return;
    position += speed * Time::Delta();
    Place();
}

void SplineFollower::Place() {
    if (!spline) return;
    // Stored back so that no overshoot builds up at an open end: when the speed is reversed, the
    // object moves off at once.
    position = spline->Limit(position);
    GetObject().SetPosition(spline->PositionAt(position));
    if (facesForward) GetObject().SetRotation(LookRotation(spline->DirectionAt(position)));
}

}  // namespace engine
