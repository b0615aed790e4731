/*
 * Builds Cupid as a child of the view, with her bow, two arrows, wings and cloud, and hands the
 * rules the parts they drive. AddCupid makes the figure and its animator first, since the other
 * helpers attach to her body. The bow's bend is a morph weight on its mesh; a callback reads that
 * weight each frame and keeps the nocked arrow on the string. That callback holds the rules by
 * reference, so they must outlive the bow.
 */
#include "content/art/widgets/idle_motion.h"
#include "content/scenes/action/shoot_arrow/parts.h"
#include "game/minigames/action/shootarrow/shoot_arrow.h"

namespace content::shoot_arrow {
namespace {

using art::Shape;
using MiniGames::ShootArrow::ShootArrow;
namespace paint = art::paint;

// The bow's grip is its origin, and it shoots along +z. The middle of the string, at rest and drawn:
constexpr Vec3 kSlackNock{0, 0, -0.17f};
// Off centre as well as back, so the arrow's direction changes during the draw.
constexpr Vec3 kDrawnNock{0.12f, 0.04f, -0.62f};

// Takes 0 for slack and 1 for fully drawn; the tips then move from 0.56 to 0.49 m off centre and
// 0.1 m back. The same parts are added in the same order for any draw, which GiveBow needs to
// morph one mesh into the other point by point.
Shape BowShape(float draw) {
    const Vec3 tip{0, 0.56f - 0.07f * draw, -0.17f - 0.1f * draw};
    Shape bow;
    for (const float end : {-1.0f, 1.0f}) {
        const Vec3 horn{0, end * tip.y, tip.z};
        bow.Tube({{0, 0, 0, 0.022f},
                  {0, end * 0.2f, 0.03f - 0.02f * draw, 0.03f},
                  {0, end * 0.42f, -0.1f - 0.07f * draw, 0.022f},
                  Vec4(horn, 0.014f)},
                 paint::kGold)
            .Sides(8)
            .Glossy();
        bow.Ball(0.035f, 0xff3c78).Sides(8).At(horn);
        // Each half of the string runs from its horn to the shared nock, so the two form a
        // straight line at rest and a V when drawn.
        bow.Rod(horn, Lerp(kSlackNock, kDrawnNock, draw), 0.006f, paint::kWhite).Sides(4);
    }
    return bow;
}

// Its nock is its origin.
Shape ArrowShape() {
    Shape arrow;
    arrow.Rod({0, 0, 0}, {0, 0, 0.85f}, 0.012f, paint::kWhite).Sides(6);
    arrow.Heart(0.2f, 0xff2858).Turned(-90, 0, 0).Turned(0, 0, 90).At(0, 0, 0.88f).Glowing(0.4f);
    arrow.Ball({0.045f, 0.006f, 0.09f}, 0xff6fae).Sides(8).Turned(0, 0, 45).At(0, 0, 0.1f).MirrorX();
    return arrow;
}

void GiveBow(const art::Person& cupid, ShootArrow& rules) {
    Object& bow = art::Hold(cupid, Side::Left, cupid.root->Create("Bow"), 0);
    rules.bow = bow.Add<SkinnedMeshRenderer>(Mesh("CupidsBow", [] {
        MeshData mesh = BowShape(0).Build();
        mesh.AddMorphTarget(BowShape(1).Build());
        return mesh;
    }));
    rules.arrow = art::PlaceBackdrop(bow, "Arrow", ArrowShape(), {.at = kSlackNock});
    rules.shootedArrow = art::PlaceBackdrop(bow, "FlyingArrow", ArrowShape(), {.at = kSlackNock, .scale = 2});
    rules.shootedArrow->SetActive(false);
    // Weights run from 0 to 100. At 50 the draw is 0.5 and the nock sits at (0.06, 0.02, -0.395).
    // The arrow is aimed from there at a point 0.04 m above the grip, so the shaft keeps passing
    // over the hand.
    EachFrame(bow, [&rules] {
        const float draw = rules.bow->GetBlendShapeWeight(ShootArrow::kDrawShape) / 100;
        const Vec3 nock = Lerp(kSlackNock, kDrawnNock, draw);
        rules.arrow->SetLocalPosition(nock);
        rules.arrow->SetLocalRotation(LookRotation(Vec3(0, 0.04f, 0) - nock));
    });
}

void GiveWings(const art::Person& cupid) {
    Shape wing;
    for (int feather = 0; feather < 5; ++feather) {
        const float length = 0.27f - 0.035f * feather;
        wing.Ball({length, 0.06f, 0.02f}, 0xffd0e8).FadingTo(paint::kWhite).Sides(10).Glowing(0.4f);
        // Moving the feather by its own half-length first puts its root at the origin, so the
        // turns fan it about the root. The five angles are 40, 18, -4, -26 and -48 degrees.
        wing.At(length, 0, 0).Turned(0, 25, 40.0f - 22 * feather).MirrorX();
    }
    Object& back = cupid.humanoid->GetBone(Bone::Chest).Create("Back", {0, 0.05f, -0.15f});
    art::Pulse(art::PlaceBackdrop(back, "Wings", wing), 0.06f, 0.9f);
}

void AddCloud(Object& cupid) {
    Shape cloud;
    for (int puff = 0; puff < 8; ++puff) {
        cloud.Ball(0.26f + 0.1f * art::Scatter(puff), 0xe0d8ff)
            .FadingTo(paint::kWhite)
            .Sides(14)
            .Glowing(0.6f);
        // The seeds 9 to 16 do not overlap the 0 to 7 used for size, so a puff's height is not
        // tied to its size.
        cloud.At(art::OnCircle(puff * art::kFullTurn / 8, 0.42f, 0.14f + 0.12f * art::Scatter(puff + 9)));
    }
    art::PlaceBackdrop(cupid, "Cloud", cloud);
}

}  // namespace

const art::Person& AddCupid(Object& view, ShootArrow& rules) {
    // Small and near rather than life-size, so that she stays clear of the garden however the view turns.
    const art::Person& cupid = art::Woman(view, {.at = {-0.29f, -0.9f, 2.3f},
                                                 .facing = 32,
                                                 .scale = 0.38f,
                                                 .look = looks::Heroine(),
                                                 .name = "Cupid"});
    const Clip draw = clips::Lasting(0.75f, clips::DrawBow());
    // Idle is the last frame of the draw given twice, which holds the drawn pose. A "Hit" plays
    // the release and goes back to Draw, so she nocks again without another trigger.
    cupid.animator->Start("Draw", draw)
        .State("Idle", Clip{.frames = {draw.frames.back(), draw.frames.back()}})
        .Transition({.from = "Draw", .to = "Idle", .exitTime = 1})
        .OnTrigger("Hit", clips::Lasting(0.45f, clips::ReleaseArrow()))
        .Fade(0.05f)
        .Then("Draw");
    rules.woman = cupid.animator;
    GiveBow(cupid, rules);
    GiveWings(cupid);
    AddCloud(*cupid.root);
    // Comes after the helpers, as it reaches only renderers that already hang under her.
    for (MeshRenderer* part : cupid.root->FindAllInChildren<MeshRenderer>(true)) part->castShadows = false;
    return cupid;
}

}  // namespace content::shoot_arrow
