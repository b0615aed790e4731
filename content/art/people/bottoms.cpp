/*
 * Dresses a mannequin from the waist down: trousers or a skirt, then whatever skin shows below, a
 * belt or sash, and shoes. Trousers, legs and shoes are sculpted from signed distances, mostly
 * those of the mannequin's body, while skirts are surfaces swept round a silhouette. Each piece is
 * put on with the part of the body that it follows. Layers are kept apart by small offsets and
 * overlap at their edges, so a change to one hem or offset usually needs a look at its neighbours.
 */
#include "content/art/people/garments.h"

namespace art {
namespace {

using namespace distance;
using namespace fabric;

// Half width, height and half depth of a skirt, from its hem up to the waist.
using Silhouette = std::vector<Vec3>;

// The silhouettes all end here, so one belt or sash fits every skirt.
const Vec3 kWaist{.112f, 1.07f, .088f};
const Silhouette kFlared = {
    {.275f, .5f, .19f}, {.245f, .65f, .172f}, {.212f, .8f, .152f}, {.172f, .94f, .128f}, kWaist};
const Silhouette kSlim = {
    {.2f, .53f, .096f}, {.198f, .65f, .105f}, {.19f, .8f, .115f}, {.168f, .94f, .118f}, kWaist};
const Silhouette kLong = {{.27f, .22f, .18f}, {.225f, .42f, .125f}, {.2f, .62f, .11f},
                          {.19f, .8f, .118f}, {.168f, .94f, .12f},  kWaist};
const Silhouette kBridal = {{.44f, .01f, .42f},  {.425f, .22f, .4f},  {.375f, .5f, .345f},
                            {.29f, .77f, .255f}, {.19f, .96f, .155f}, kWaist};

// Moves points forward in two smooth bumps, by up to 0.06 at y = 0.49 and 0.04 at y = 0.855. Legs
// and trousers take the same bend, or the skin could come through the cloth.
Vec3 BentAtKneeAndHip(Vec3 point) {
    point.z += .06f * std::sin(kHalfTurn * Ramp(.37f, .61f, point.y)) +
               .04f * std::sin(kHalfTurn * Ramp(.72f, .99f, point.y));
    return point;
}

void AddBareLegs(Mannequin& mannequin, float upTo) {
    // Only the +x leg is sculpted, then mirrored. It starts at 0.06, inside the shoe, whose top is
    // at about 0.108 for a woman and 0.13 for a man.
    const auto leg = mannequin.Sculpt({.shape = [&](Vec3 point) { return mannequin.body.Leg(point); },
                                       .mask = [&](Vec3 point) { return Between(point.y, .06f, upTo); },
                                       .low = {-.01f, .02f, -.11f},
                                       .high = {.22f, upTo + .05f, .11f},
                                       .cell = .014f,
                                       .triangles = static_cast<int>(upTo * 480),
                                       .bent = BentAtKneeAndHip});
    mannequin.Put(geometry::BothSides(leg), kSkin, Follows::Legs);
}

void AddShoes(Mannequin& mannequin, bool smart) {
    const float size = mannequin.body.isWoman ? .84f : 1.02f;
    const auto shoe = [&](Vec3 point) {
        // The shoe is shaped round its own origin at a standard size, and the result is multiplied
        // by size again to stay in metres.
        const Vec3 local = (point - Vec3(.13f, 0, 0)) / size;
        const float toe = Ellipsoid(local, {0, .03f, .075f}, {.06f, .052f, .105f});
        const float heel = Limb(local, {0, .03f, -.005f}, {0, .082f, 0}, .055f, .047f);
        // The cut at y = 0 gives the shoe a flat bottom.
        return Intersection(Union(toe, heel, .04f), -local.y, .012f) * size;
    };
    const Vec3 low(.04f, -.03f, -.1f), high(.23f, .17f, .22f);
    const auto upper =
        mannequin.Sculpt({.shape = shoe, .low = low, .high = high, .cell = .012f, .triangles = 200});
    mannequin.Put(geometry::BothSides(upper), {Slot::Shoes, paint::kWhite, .4f}, Follows::Foot);
    if (!mannequin.IsDetailed()) return;
    // The sole is the same shoe grown by 4 mm and kept only near the floor, below 0.02 for a
    // woman, so that it shows as a rim round the upper.
    const auto sole = mannequin.Sculpt({.shape = [&](Vec3 point) { return shoe(point) - .004f; },
                                        .mask = [&](Vec3 point) { return point.y - .024f * size; },
                                        .low = low,
                                        .high = high,
                                        .cell = .01f,
                                        .triangles = 90,
                                        .hem = .006f});
    mannequin.Put(geometry::BothSides(sole), smart ? Fabric{Slot::Shoes, 0x999099} : kLinen, Follows::Foot);
}

void AddBelt(Mannequin& mannequin) {
    Shape belt;
    // Scaling makes an oval of about 0.128 by 0.099, just outside the skirts' waist of 0.112 by
    // 0.088, and flattens the ring into a band.
    belt.Ring(.114f, .008f, 0x7a4630).Scaled({1.12f, 2.2f, .87f}).At(0, 1.058f, .003f).Glossy(.25f);
    belt.Box({.042f, .036f, .014f}, paint::kGold, .006f).At(0, 1.058f, .11f).Glossy();
    mannequin.Put(belt, Follows::Spine);
}

void AddTrousers(Mannequin& mannequin, Bottom bottom) {
    const Anatomy& body = mannequin.body;
    const float waist = body.isWoman ? 1.07f : .97f;
    // A man's long trousers end at 0.1, below the top of the shoe, so no ankle shows; a woman's
    // end at 0.17 and do show it.
    const float hem = bottom == Bottom::Shorts ? .58f : body.isWoman ? .17f : .1f;
    const auto cloth = [&](Vec3 point) {
        const float flare = body.isWoman ? 0 : .008f * Ramp(.5f, .1f, point.y);
        const float overTop = body.isWoman ? .017f * Ramp(.9f, 1.04f, point.y) : 0;
        const float ease = bottom == Bottom::Shorts ? .008f * Ramp(.85f, .65f, point.y) : 0;
        // Taking from a signed distance grows the shape: cloth lies 4 mm off the leg and more
        // where a term adds to it. At the top of a woman's trousers it stands 17 mm off the torso.
        return Union(body.Torso(point) - overTop, body.Leg(point) - .004f - flare - ease, .034f);
    };
    mannequin.Put(mannequin.Sculpt({.shape = cloth,
                                    .mask = [&](Vec3 point) { return Between(point.y, hem, waist); },
                                    .low = {-.23f, hem - .05f, -.15f},
                                    .high = {.23f, 1.12f, .15f},
                                    .cell = .015f,
                                    .triangles = bottom == Bottom::Shorts ? 700 : 1100,
                                    .hem = .015f,
                                    .bent = BentAtKneeAndHip}),
                  kBottom, Follows::Legs);
    // The turn-up lies 6 mm outside the cloth and starts just below the hem, so it covers the
    // edge.
    if (bottom != Bottom::Slacks && mannequin.IsDetailed()) {
        const auto turnUp =
            mannequin.Sculpt({.shape = [&](Vec3 point) { return cloth(point) - .006f; },
                              .mask = [&](Vec3 point) { return Between(point.y, hem - .002f, hem + .042f); },
                              .low = {.002f, hem - .04f, -.12f},
                              .high = {.23f, hem + .08f, .12f},
                              .triangles = 56,
                              .hem = .018f});
        mannequin.Put(geometry::BothSides(turnUp), kBottomTrim, Follows::Legs);
    }
    // The legs run 4 cm up inside the cloth to hide where they end.
    if (hem > .15f) AddBareLegs(mannequin, hem + .04f);
    if (body.isWoman) AddBelt(mannequin);
}

// One layer of a skirt, over part of the way from the hem (0) to the waist (1).
struct Tier {
    float from = 0;
    float to = 1;
    int rows = 10;
    // How far the layer stands off the silhouette at its lower and upper edge, as a share of the radius.
    Vec2 standOff{0};
    // Also a share of the radius. It is full at the skirt's hem and fades to nothing at the waist.
    float pleatDepth = .055f;
    // How far, in metres, the lower edge dips at each pleat's crest and rises in each fold.
    float scallop = 0;
};

engine::MeshData SkirtTier(const Mannequin& mannequin, const Silhouette& silhouette, Tier tier) {
    constexpr int kPleats = 12;
    // Two steps a pleat are the least that work, as they land on crest and fold in turn; with one,
    // every step would land on a crest and the pleats would vanish.
    return geometry::Surface(kPleats * (mannequin.IsDetailed() ? 6 : 2), tier.rows, [&](float u, float v) {
        const float t = glm::mix(tier.from, tier.to, v);
        const float pleat = std::cos(u * kFullTurn * kPleats);
        const Vec3 section = CurveAt(silhouette, t);
        // The fade uses t, the height in the whole skirt, so the pleats of overlapping tiers
        // agree. At a flared hem of 0.275, crests reach about 0.29 and folds about 0.26.
        const float swell =
            1 + tier.pleatDepth * pleat * (1 - t) + glm::mix(tier.standOff.x, tier.standOff.y, v);
        // The circle's y is 1, so the multiplication keeps the section's height while it stretches
        // the circle into an oval.
        return OnCircle(u * kFullTurn, swell, 1) * section - Vec3(0, tier.scallop * pleat * (1 - v), 0);
    });
}

void AddSash(Mannequin& mannequin) {
    Shape bow;
    bow.Ring(.104f, .013f, paint::kWhite).Scaled({1.115f, 1.9f, .89f}).At(0, 1.068f, .004f);
    bow.Ball({.033f, .022f, .013f}, paint::kWhite).Turned(0, 0, 8).At(.033f, 1.07f, .112f).MirrorX();
    bow.Ball(.014f, kShaded).At(0, 1.068f, .118f);
    mannequin.Put(Shape().Add(bow).InSlot(SlotIndex(Slot::Accent)).Glossy(.25f), Follows::Spine);
}

void AddWeddingGown(Mannequin& mannequin) {
    const Fabric silk{Slot::Bottom, paint::kWhite, 0};
    // Each tier starts below the top of the one beneath and stands off most at its lower edge, so
    // it hangs over and hides that top. The tiers overlap from 0.26 to 0.4 and from 0.55 to 0.7.
    for (const Tier& tier :
         {Tier{.to = .4f, .rows = 3},
          Tier{.from = .26f, .to = .7f, .rows = 3, .standOff = {.09f, 0}, .scallop = .018f},
          Tier{.from = .55f, .rows = 5, .standOff = {.17f, 0}, .scallop = .018f}}) {
        mannequin.Put(SkirtTier(mannequin, kBridal, tier), silk, Follows::Hoop);
    }
    // A flat disc just above the floor closes the gown from below, since no legs are made for it.
    const auto petticoat = geometry::RoundedCylinder(.385f, .385f, .02f, 0, 16);
    mannequin.Put(geometry::Posed(petticoat, geometry::Pose({0, .08f, 0})), kBottomTrim, Follows::Hoop);
    AddSash(mannequin);
}

void AddSkirt(Mannequin& mannequin, Bottom bottom, bool slim) {
    const bool plain = bottom == Bottom::PencilSkirt;
    // A gown keeps its long silhouette even when slim, which then only makes its pleats shallower.
    const Silhouette& silhouette = bottom == Bottom::Gown ? kLong : plain || slim ? kSlim : kFlared;
    const float pleatDepth = plain ? 0 : slim ? .03f : .055f;
    mannequin.Put(SkirtTier(mannequin, silhouette, {.pleatDepth = pleatDepth}), kBottom, Follows::Skirt);
    // The lining shares the hem and its pleats, then draws in by a fifth at its upper edge.
    // Inverted, it shows its face to someone looking up into the skirt.
    const auto lining = SkirtTier(mannequin, silhouette,
                                  {.to = .6f, .rows = 3, .standOff = {0, -.2f}, .pleatDepth = pleatDepth});
    mannequin.Put(geometry::Inverted(lining), {Slot::Bottom, 0x908898}, Follows::Skirt);
    AddBareLegs(mannequin, silhouette[0].y + .1f);
    if (plain) return AddBelt(mannequin);
    // The border needs the skirt's own pleat depth: it stands off by only 0.016, so with shallower
    // pleats the skirt's crests would break through.
    const Tier border{.to = .07f, .rows = 1, .standOff = Vec2(.016f), .pleatDepth = pleatDepth};
    mannequin.Put(SkirtTier(mannequin, silhouette, border), kAccent, Follows::Skirt);
    AddSash(mannequin);
}

}  // namespace

void DressLowerBody(Mannequin& mannequin, Bottom bottom, bool slim) {
    // This must come first, or the gown would fall through to the other kinds. It gets no shoes,
    // as its hem is 1 cm from the floor.
    if (bottom == Bottom::WeddingGown) return AddWeddingGown(mannequin);
    // This relies on the order of the enum: trousers of all kinds must come before Skirt. They
    // take no notice of `slim`.
    if (bottom < Bottom::Skirt) {
        AddTrousers(mannequin, bottom);
    } else {
        AddSkirt(mannequin, bottom, slim);
    }
    AddShoes(mannequin, bottom != Bottom::Jeans && bottom != Bottom::Shorts);
}

}  // namespace art
