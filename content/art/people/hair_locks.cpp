/*
 * Builds a hairstyle as a signed distance: a cap that follows the hairline, blended with locks
 * made of tapering chains of beads. The constructor picks the style, whose method lays out keys,
 * each a position with a radius in w; Add turns them into beads and grows the bounds. Distance
 * then starts from Cap and joins on the locks near enough to matter. Styles share parts: AddFringe
 * serves five of them, and AddGatheredBack the three that tie the hair up.
 */
#include "content/art/people/hair_locks.h"

#include "content/art/shapes/distance.h"

namespace art {
namespace {

// Both the width of the blend and the margin by which Distance skips locks. The two must stay
// equal, or skipping could cut into a blend.
constexpr float kLockBlend = 0.013f;
constexpr int kBeadsPerKey = 3;
// The height of the hairline from the forehead round to the nape.
constexpr float kHairline[] = {.102f, .1f, .092f, .055f, -.025f, .005f, -.07f, -.105f, -.115f, -.115f};

}  // namespace

// Angles are in degrees. `lift` widens the scalp's ellipsoid on each axis, so at an elevation of
// 90 a lift of .02 puts the point at a height of .158 + .02 = .178.
Vec4 OnScalp(float azimuth, float elevation, float lift, float radius) {
    const float up = glm::radians(elevation);
    const Vec3 direction = OnCircle(glm::radians(azimuth), std::cos(up), std::sin(up));
    return {direction * (Vec3(.148f, .158f, .15f) + lift) + Vec3(0, 0, -.005f), radius};
}

HairLocks::HairLocks(Hair style) : style(style) {
    switch (style) {
        case Hair::Quiff: AddQuiff(); break;
        case Hair::Parted: AddParting(); break;
        case Hair::Curls: AddCurls(0, -10); break;
        case Hair::Afro: AddCurls(.026f, -32); break;
        case Hair::Crop: AddCrop(); break;
        case Hair::Bald: break;
        case Hair::Long: AddLongHair(); break;
        case Hair::Bob: AddBob(); break;
        case Hair::Bun: AddBun(); break;
        case Hair::Ponytail: AddPonytail(); break;
        case Hair::Braid: AddBraid(); break;
    }
}

float HairLocks::Cap(Vec3 point) const {
    const float dome = distance::Ellipsoid(point, {0, .003f, -.008f}, {.16f, .17f, .164f});
    // The absolute x makes both sides share one hairline, and the division maps the angle to 0 at
    // the front, .5 at the ear and 1 at the back.
    const float hairline = CurveAt(kHairline, std::atan2(std::abs(point.x), point.z) / kHalfTurn);
    const float cap = distance::Intersection(dome, (hairline - point.y) * .7f, .014f);
    // A bald head keeps only the hair below .07. The hairline at the forehead is higher than that,
    // so the front and crown stay bare and a fringe remains round the sides and back.
    return style == Hair::Bald ? distance::Intersection(cap - .005f, point.y - .07f, .02f) : cap;
}

// Needs at least one bead, since it reads the nearest without a check. The bead at either end of
// the chain has one link, and a lone bead is just a ball.
float HairLocks::Lock::Distance(Vec3 point) const {
    // Only the two links at the nearest bead can be nearest, and beads are much cheaper to measure.
    size_t nearest = 0;
    float nearestSquared = 1e9f;
    for (size_t i = 0; i < beads.size(); ++i) {
        const Vec3 offset = point - Vec3(beads[i]);
        const float squared = glm::dot(offset, offset);
        if (squared < nearestSquared) {
            nearest = i;
            nearestSquared = squared;
        }
    }
    const Vec4& bead = beads[nearest];
    const auto toLink = [&](const Vec4& other) {
        return distance::Limb(point, Vec3(bead), Vec3(other), bead.w, other.w);
    };
    float toLock = std::sqrt(nearestSquared) - bead.w;
    if (nearest > 0) toLock = std::min(toLock, toLink(beads[nearest - 1]));
    if (nearest + 1 < beads.size()) toLock = std::min(toLock, toLink(beads[nearest + 1]));
    return toLock;
}

float HairLocks::Distance(Vec3 point) const {
    float nearest = Cap(point);
    for (const Lock& lock : locks) {
        const Vec3 outside = glm::max(glm::max(lock.low - point, point - lock.high), Vec3(0));
        // Nothing in a lock can be nearer than its box. With hair .02 away the reach is .033, so a
        // box .04 away is skipped. Inside the hair `nearest` is negative, and the maximum keeps
        // the reach from shrinking below the blend.
        const float reach = std::max(nearest, 0.0f) + kLockBlend;
        if (glm::dot(outside, outside) > reach * reach) continue;
        nearest = distance::Union(nearest, lock.Distance(point), kLockBlend);
    }
    return nearest;
}

void HairLocks::Add(const std::vector<Vec4>& keys) {
    Lock& lock = locks.emplace_back();
    // Four keys give nine steps and so ten beads. A single key gives no steps, and is taken as it
    // is below to avoid dividing by zero. `keys` must not be empty, or the lock would have no
    // beads.
    const int steps = (static_cast<int>(keys.size()) - 1) * kBeadsPerKey;
    for (int step = 0; step <= steps; ++step) {
        const Vec4 bead = steps > 0 ? CurveAt(keys, static_cast<float>(step) / steps) : keys[0];
        lock.beads.push_back(bead);
        // The box holds each whole bead, and so the tapering links between them as well, which
        // Distance relies on to skip locks.
        lock.low = glm::min(lock.low, Vec3(bead) - bead.w);
        lock.high = glm::max(lock.high, Vec3(bead) + bead.w);
    }
    low = glm::min(low, lock.low);
    high = glm::max(high, lock.high);
}

void HairLocks::AddQuiff() {
    for (float row = -2; row <= 2; ++row) {
        const float x = row * .047f;
        // The square sets the outer rows .044 further back than the middle one. The small slant in
        // `drop` then makes the two sides unequal: -.036 at row -2 and -.052 at row 2.
        const float back = -.011f * row * row;
        const float drop = back - .004f * row;
        Add({{x, .11f + drop * .5f, .105f + back, .024f},
             {x - .006f, .158f + drop, .125f + back, .039f},
             {x - .028f, .203f + drop, .09f + back, .031f},
             {x - .055f, .228f + drop, .04f + back, .009f}});
        Add({{x, .15f + drop, .06f, .03f},
             {x * 1.08f - .008f, .168f + drop, -.01f, .038f},
             {x - .01f, .14f + drop, -.09f, .034f},
             {x * .9f, .085f + drop, -.15f, .014f}});
    }
}

void HairLocks::AddParting() {
    for (float row = 0; row < 5; ++row) {
        const float z = .112f - row * .052f;
        // The height peaks between the second and third rows, at 1.6, and falls by about .052 at
        // the last. Each lock crosses from positive to negative x, and the two locks added
        // afterwards cover the side it starts from.
        const float drop = -.009f * (row - 1.6f) * (row - 1.6f);
        const float width = row > 0 ? 1 : .88f;
        Add({{.075f * width, .135f + drop, z - .01f, .016f},
             {.028f, .172f + drop, z + .012f, .039f},
             {-.05f * width, .16f + drop, z + .012f, .042f},
             {-.118f * width, .118f + drop, z - .004f, .03f},
             {-.158f * width, .085f + drop * .6f, z - .025f, .009f}});
    }
    for (float row = 0; row < 2; ++row) {
        Add({OnScalp(46 + row * 10, 44 - row * 15, 0, .014f), OnScalp(78, 44 - row * 18, .006f, .028f),
             OnScalp(115, 33 - row * 18, .003f, .027f), OnScalp(150, 15 - row * 15, 0, .012f)});
    }
}

void HairLocks::AddCrop() {
    for (float row = -3; row <= 3; ++row) {
        // Roots 34 degrees apart close up to tips 16 degrees apart, so the locks fan in from the
        // crown to the forehead, with the tips turned 5 degrees to one side.
        Add({OnScalp(row * 34, 76, -.004f, .022f), OnScalp(row * 20, 56, .002f, .027f),
             OnScalp(row * 16 - 5, 38 - std::abs(row), .006f, .011f)});
    }
}

void HairLocks::AddCurls(float volume, float lowestElevation) {
    constexpr int kCurls = 100;
    for (float curl = 0; curl < kCurls; ++curl) {
        // Equal steps in the sine spread the curls evenly over the sphere, from about 83 degrees
        // down to -37. With 62 as the divisor `asin` stays in its range for up to 124 curls.
        const float elevation = glm::degrees(std::asin(1 - (curl + .5f) / 62));
        const float azimuth = std::fmod(curl * kGoldenAngle, 360.0f) - 180;
        const float round = std::abs(azimuth);
        // The face is kept free up to 43 degrees, and the limit falls beyond an azimuth of 50. At
        // 90 it is 23 for curls without volume but 3 with it, so an afro comes lower at the
        // temples.
        const float temple = 43 - std::max(round - 50, 0.0f) * (volume > 0 ? 1 : .5f);
        if (elevation < (round < 105 ? temple : lowestElevation)) continue;
        const float radius = .029f + .007f * std::sin(curl * 2.3f) + .008f * Ramp(20, 60, elevation);
        const float lift = .002f + .03f * Ramp(10, 65, elevation);
        // Volume both pushes a curl out and swells it: .026 adds .0182 to the radius, so the
        // outline grows by about .044.
        Add({OnScalp(azimuth, elevation, lift + volume, radius + volume * .7f)});
    }
}

// Two locks sweep to each side of the parting. Only their first two keys move with it, while the
// ends stay put, so a parting between -12 and 40 keeps every lock from doubling back.
void HairLocks::AddFringe(float parting) {
    Add({OnScalp(parting, 50, 0, .02f), OnScalp(parting - 30, 47, .014f, .036f),
         OnScalp(-42, 29, .012f, .034f), OnScalp(-70, 8, .008f, .025f), OnScalp(-86, -8, .004f, .009f)});
    Add({OnScalp(parting, 60, 0, .02f), OnScalp(parting - 42, 63, .02f, .04f), OnScalp(-62, 41, .02f, .038f),
         OnScalp(-86, 16, .012f, .028f), OnScalp(-108, 0, 0, .012f)});
    Add({OnScalp(parting + 8, 49, 0, .018f), OnScalp(parting + 27, 39, .012f, .029f),
         OnScalp(68, 19, .012f, .028f), OnScalp(84, -4, .004f, .01f)});
    Add({OnScalp(parting + 10, 61, 0, .02f), OnScalp(parting + 48, 52, .016f, .034f),
         OnScalp(88, 27, .012f, .03f), OnScalp(108, 3, 0, .012f)});
}

void HairLocks::AddLongHair() {
    AddFringe(20);
    for (float strand = 0; strand < 11; ++strand) {
        // Eleven strands run from 82 to 278 degrees, centred on the back, which leaves the face to
        // the fringe. The wave differs by strand and is doubled at the tips, so they don't end in
        // a straight line.
        const float azimuth = 82 + strand * 19.6f;
        const Vec3 out = OnCircle(glm::radians(azimuth));
        const float wave = .012f * std::sin(strand * 2.4f);
        Add({OnScalp(azimuth, 76, -.005f, .025f),
             OnScalp(azimuth, 38, .008f, .036f),
             OnScalp(azimuth, -2, .012f, .04f),
             {out.x * .152f, -.1f, out.z * .125f - .03f, .043f},
             {out.x * .178f, -.185f + wave, out.z * .11f - .07f, .046f},
             {out.x * .155f, -.27f + wave, out.z * .07f - .105f, .036f},
             {out.x * .175f, -.345f + wave * 2, out.z * .07f - .115f, .011f}});
    }
}

void HairLocks::AddBob() {
    AddFringe(20);
    for (float strand = 0; strand < 11; ++strand) {
        const float azimuth = 82 + strand * 19.6f;
        const Vec3 out = OnCircle(glm::radians(azimuth));
        // Starts like a strand of long hair, but its reach in x shrinks from .168 to .108 at the
        // end, which turns the tips in under the jaw.
        Add({OnScalp(azimuth, 76, -.005f, .025f),
             OnScalp(azimuth, 38, .008f, .036f),
             OnScalp(azimuth, 0, .016f, .041f),
             {out.x * .168f, -.085f, out.z * .15f - .005f, .046f},
             {out.x * .148f, -.145f, out.z * .13f + .005f, .034f},
             {out.x * .108f, -.172f, out.z * .1f + .025f, .011f}});
    }
}

void HairLocks::AddGatheredBack() {
    for (float azimuth = 105; azimuth <= 255; azimuth += 25) {
        // Each lock climbs from the nape and ends 40 percent of the way to the middle of the back:
        // one from 105 degrees ends at 135.
        Add({OnScalp(azimuth, -14, -.012f, .02f), OnScalp(azimuth, 20, 0, .03f),
             OnScalp(glm::mix(azimuth, 180.0f, .4f), 52, 0, .028f)});
    }
}

void HairLocks::AddBun() {
    AddFringe(-2);
    AddGatheredBack();
    Add({{0, .205f, -.06f, .064f}});
    for (float coil = 0; coil < 7; ++coil) {
        const auto bead = [&](float twist, float reach, float y, float radius) {
            // The shift in z puts the coils round the centre of the ball added above, so the two
            // must move together.
            return Vec4(OnCircle(coil * kFullTurn / 7 + twist, reach, y) + Vec3(0, 0, -.06f), radius);
        };
        Add({bead(0, .04f, .16f, .022f), bead(.5f, .056f, .205f, .03f), bead(1.1f, .036f, .245f, .025f),
             bead(1.6f, .008f, .256f, .014f)});
    }
}

void HairLocks::AddPonytail() {
    AddFringe(22);
    AddGatheredBack();
    for (float strand = 0; strand < 4; ++strand) {
        // The four strands share their first key and spread a quarter turn apart from there, so
        // the tail looks tied at the root.
        const Vec3 out = OnCircle(strand * kHalfTurn / 2, .028f);
        Add({{.02f, .14f, -.1f, .025f},
             {.05f + out.x * .6f, .215f + out.z * .6f, -.14f, .034f},
             {.125f + out.x, .18f + out.z * .5f, -.19f + out.z, .043f},
             {.175f + out.x, .05f, -.19f + out.z, .043f},
             {.165f + out.x * .8f, -.08f, -.17f + out.z * .8f, .033f},
             {.215f + out.x * .5f, -.19f + out.z, -.15f, .01f}});
    }
}

void HairLocks::AddBraid() {
    AddFringe(14);
    AddGatheredBack();
    // It comes round from the nape to lie in front of one shoulder.
    const Vec4 path[] = {{-.08f, -.04f, -.13f, .05f},
                         {-.135f, -.11f, -.05f, .04f},
                         {-.125f, -.19f, .04f, .034f},
                         {-.1f, -.27f, .105f, .03f},
                         {-.09f, -.36f, .135f, .022f}};
    constexpr int kPlaits = 11;
    for (int plait = 0; plait < kPlaits; ++plait) {
        // Each plait is a single bead set aside by turns, which gives the zigzag. The zero in w
        // leaves the path's taper from .05 to .022 alone.
        const Vec4 weave(plait % 2 == 0 ? .014f : -.014f, 0, 0, 0);
        Add({CurveAt(path, static_cast<float>(plait) / (kPlaits - 1)) + weave});
    }
}

}  // namespace art
