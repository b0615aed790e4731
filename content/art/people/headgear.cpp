/*
 * Builds glasses, cap, tiara, veil and earrings around the head and adds them to a mannequin.
 * AddHeadgear gathers the solid trinkets into one Shape in head space and poses them together with
 * a single Put. The veil is a bare surface mesh that poses itself, so its Put takes a fabric and
 * no pose.
 */
#include "content/art/people/headgear.h"

#include "content/art/people/hair_locks.h"

namespace art {
namespace {

Shape Glasses(bool dark) {
    constexpr Paint kFrame = 0x33283f;
    Shape lens;
    lens.Ring(.047f, .0048f, kFrame).Sides(20).Scaled({1.04f, 1, .94f}).Turned(90, 0, 0);
    if (dark) lens.Ball({.048f, .044f, .008f}, 0x2c2450).FadingTo(0x6a48a8);
    Shape glasses;
    glasses.Add(lens).Turned(0, 12, 0).At(.063f, -.01f, .152f).MirrorX();
    glasses.Tube({{.11f, 0, .141f, .004f}, {.146f, .002f, .08f, .004f}, {.155f, 0, 0, .004f}}, kFrame)
        .MirrorX();
    glasses.Tube({{-.016f, -.002f, .162f, .004f}, {0, .003f, .164f, .004f}, {.016f, -.002f, .162f, .004f}},
                 kFrame);
    return Shape().Add(glasses).Glossy(.5f);
}

Shape Cap() {
    Shape cap;
    cap.Lathe({{.178f, 0}, {.168f, .06f}, {.115f, .125f}, {0, .152f}}, paint::kWhite).Sides(20);
    cap.Ball({.135f, .012f, .135f}, fabric::kShaded).At(0, .008f, .135f);
    cap.Ball(.016f, fabric::kShaded).At(0, .152f, 0);
    return Shape().Add(cap).Turned(-14, 0, 0).At(0, .065f, -.004f).InSlot(SlotIndex(Slot::Accent));
}

Shape Tiara() {
    Shape tiara;
    // Seven points, from -3 to 3. Small whole numbers are exact in a float, so the loop does reach
    // 3. The middle point is .03 tall and the outer two .03 - 3 * .004 = .018.
    for (float point = -3; point <= 3; ++point) {
        const float fromMiddle = std::abs(point);
        tiara.Ball({.014f, .03f - fromMiddle * .004f, .012f}, paint::kGold)
            .Sides(8)
            .Turned(0, 0, -point * 8)
            .Glossy(.8f);
        // The radius of 0 is dropped by the Vec3 conversion. The outer points sit 66 degrees to
        // either side, at elevation 58.5.
        tiara.At(Vec3(OnScalp(point * 22, 63 - fromMiddle * 1.5f, .06f - fromMiddle * .003f, 0)));
    }
    return tiara;
}

engine::MeshData Veil() {
    engine::MeshData veil = geometry::Surface(30, 8, [](float u, float v) {
        // Spans 1.7 radians to each side of straight back, so the veil wraps the back of the head
        // and leaves the face open.
        const float angle = (u - .5f) * 3.4f;
        const float drop = 1 - v;
        const float radius =
            (.06f + .2f * std::sqrt(drop + .001f) + .08f * drop) * (1 + .06f * std::cos(u * 44) * drop);
        const float y = .19f - drop * drop * .3f - drop * .48f * (1 - .1f * angle * angle);
        return Vec3(std::sin(angle) * radius, y, -.1f - std::cos(angle) * radius * .62f);
    });
    veil = geometry::TwoSided(std::move(veil));
    // Gauze lets light through, so neither side falls into deep shade.
    for (engine::Vertex& vertex : veil.vertices) {
        vertex.normal = glm::normalize(vertex.normal + Vec3(0, .25f, 0));
        vertex.emission = .2f;
    }
    return geometry::Posed(veil, FromHeadSpace());
}

}  // namespace

void AddHeadgear(Mannequin& mannequin, const Look& look) {
    Shape worn;
    const bool earsShow = look.hair == Hair::Bun || look.hair == Hair::Ponytail || look.hair == Hair::Afro;
    if (mannequin.body.isWoman && earsShow && mannequin.IsDetailed()) {
        worn.Ring(.021f, .0045f, paint::kGold)
            .Turned(90, 30, 0)
            .At(.157f, -.087f, .008f)
            .MirrorX()
            .Glossy(.8f);
    }
    if (look.eyewear != Eyewear::None) worn.Add(Glasses(look.eyewear == Eyewear::Sunglasses));
    if (look.headwear == Headwear::Cap) worn.Add(Cap());
    if (look.headwear == Headwear::Tiara || look.headwear == Headwear::Veil) worn.Add(Tiara());
    mannequin.Put(worn, Follows::Head, FromHeadSpace());
    // Veil() has already left head space. Following the hair lets its lower part move with the
    // chest.
    if (look.headwear == Headwear::Veil) mannequin.Put(Veil(), {Slot::Plain, 0xf4ecf8}, Follows::Hair);
}

}  // namespace art
