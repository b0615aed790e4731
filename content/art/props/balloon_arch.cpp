#include "content/art/props/balloon_arch.h"

namespace art {
namespace {

constexpr float kBalloonRadius = 0.2f;
// Three balloons side by side in each step round the ring, and this many steps.
constexpr int kSteps = 28;
constexpr int kBandSteps = 4;

}  // namespace

engine::Object& BalloonArch(engine::Object& parent, const Placement& placement, float span, int firstColor) {
    const float radius = span / 2;
    Shape arch;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = kHalfTurn * static_cast<float>(step) / kSteps;
        const Vec3 onRing(radius * std::cos(angle), radius * std::sin(angle), 0);
        const Vec3 outwards = glm::normalize(onRing);
        const Paint color = paint::Bright(firstColor + step / kBandSteps);
        // The middle one of each step sits a little outwards, so that the ring looks twisted.
        arch.Ball(kBalloonRadius, color).Sides(12).Glossy(0.8f).At(onRing + outwards * 0.08f);
        for (const float side : {-1.0f, 1.0f})
            arch.Ball(kBalloonRadius * 0.9f, paint::kWhite)
                .Sides(12)
                .Glossy(0.8f)
                .At(onRing - outwards * 0.1f + Vec3(0, 0, side * 0.2f));
    }
    return Place(parent, "BalloonArch", arch, placement);
}

}  // namespace art
