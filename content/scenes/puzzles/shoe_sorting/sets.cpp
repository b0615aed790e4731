/*
 * Builds the shop, the unseen walls that hold the pile, and the boxes for the sorted wares. The
 * room is enlarged by kLifeSize and lowered, so that the height of a counter in it meets y = 0,
 * whereas the counter and the tray are modelled at their final size round the origin. The visible
 * rim and the fence are separate, and both take their place from kTrayReach.
 */
#include "content/scenes/puzzles/shoe_sorting/sets.h"

#include "engine/physics/collider.h"

namespace content::shoe_sorting {
namespace {

using art::Paint;
using art::Shape;
namespace paint = art::paint;

// Four walls round a level rectangle of that size.
Shape Rim(Vec2 size, float height, float thickness, Paint color) {
    const Vec2 outer = size + 2 * thickness;
    // The middle lines of the walls. For the tray, 5.2 wide with walls of 0.16, they are 2.68 out,
    // which puts the inner faces exactly at 2.6.
    const Vec2 middle = (size + thickness) / 2.0f;
    Shape rim;
    rim.Block({outer.x, height, thickness}, color, thickness / 3).At(0, 0, middle.y).Glossy(0.4f).MirrorZ();
    rim.Block({thickness, height, outer.y}, color, thickness / 3).At(middle.x, 0, 0).Glossy(0.4f).MirrorX();
    return rim;
}

void StockTheWall(const art::RoomShell& room, const std::vector<wares::Ware>& stock) {
    constexpr float kDisplayScale = 0.27f;
    size_t next = 0;
    for (const float height : {1.0f, 1.4f, 1.8f}) {
        for (const float side : {-1.0f, 1.0f}) {
            art::Shelf(room.root, room.OnBackWall(side * 0.98f, height), {1.05f, 0.24f}, paint::kCream);
            for (const float x : {0.7f, 1.18f}) {
                // There are twelve places, and the stock starts over when it runs out: of eight
                // wares, the first four are shown twice. The stock must not be empty.
                const wares::Ware& ware = stock[next++ % stock.size()];
                const art::Placement place =
                    room.OnBackWall(side * x, height + kDisplayScale * ware.size.y / 2, 0.12f);
                // The place is half the scaled height above the board, as the mesh is held by its
                // middle.
                Object& display = art::Group(room.root, ware.name, art::Sized(place, kDisplayScale));
                display.Add<MeshRenderer>(ware.PileMesh()).castShadows = false;
            }
        }
    }
}

void AddCounter(Object& scenery, const art::RoomColors& colors) {
    Shape top;
    // The box is centred on its position, so its top is at y = -0.04. The rim and the backboard
    // start there, and the velvet lies just above at 0.
    top.Box({14, 0.4f, 12}, 0xc8844c, 0.12f).At(0, -0.24f, -2.85f).Glossy(0);
    art::PlaceBackdrop(scenery, "Counter", top, {}, {PatternKind::Planks, Paint(0xa86838), 0.9f});

    const Vec2 tray(2 * kTrayReach);
    const Paint velvet = colors.dado.Darker(0.25f);
    art::PlaceBackdrop(scenery, "Velvet", Shape().Flat(tray, velvet), {},
                       {PatternKind::Diamonds, velvet.Lighter(0.06f), 0.6f});
    art::Place(scenery, "Rim", Rim(tray, 0.3f, 0.16f, paint::kGold), {.at = {0, -0.04f, 0}});
    // What is heaped at the far side must be seen to lean on something.
    Shape backboard;
    backboard.Block({tray.x + 0.32f, 0.75f, 0.18f}, paint::kGold, 0.06f).Glossy(0.4f);
    // Slightly thicker than the gold board but lower, so the gold shows only as an edge above it.
    backboard.Block({tray.x, 0.62f, 0.2f}, velvet.Lighter(0.12f), 0).Glossy(0);
    art::Place(scenery, "Backboard", backboard, {.at = {0, -0.04f, kTrayReach + 0.08f}});

    art::Gift(scenery, {.at = {-2.1f, 0, -6}, .facing = 20, .scale = kLifeSize});
    art::Rose(scenery, {.at = {1.2f, 0.05f, -6}, .facing = 70, .scale = kLifeSize, .pitch = 90});
}

}  // namespace

void BuildBoutique(Scene& scene, const art::RoomColors& colors, const std::vector<wares::Ware>& stock) {
    Object& shop = art::Group(scene, "Shop", {.at = {0, kFloorHeight, 0}, .scale = kLifeSize});
    const art::RoomShell room = art::Room(shop, {.colors = colors, .back = 1.9f});
    auto& light = *room.root.FindInChildren<Lighting>();
    light.shadowRadius = 6.5f;
    light.shadowCentre = Vec3(0);
    StockTheWall(room, stock);
    art::Bunting(room.root, room.OnBackWall(0, 2.85f, 0.05f), 3);
    AddCounter(art::Scenery(scene), colors);
}

void FenceTheTray(Scene& scene, int layer) {
    constexpr float kBulk = 20;
    // Keeps a ware that lies on others from showing over the rim.
    constexpr float kClearance = 0.1f;
    const auto addBlock = [&](const Vec3& middle) -> Collider& {
        Object& block = scene.Create("Fence", middle);
        block.layer = layer;
        return block.Add<BoxCollider>(Vec3(kBulk));
    };
    // Half a block down, so its top face is the floor at y = 0.
    addBlock(-kUp * (kBulk / 2));
    for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
        // The inner face is at 2.6 - 0.1 = 2.5, and the wall reaches up to y = 10, well above the
        // pile's start. Without friction, wares slide down it instead of hanging on it.
        addBlock(way * (kTrayReach - kClearance + kBulk / 2)).friction = 0;
    }
}

Shape GiftBox(Paint color) {
    constexpr Vec2 kInside{1.6f, 1.3f};
    Shape box = Rim(kInside, 0.42f, 0.09f, color);
    box.Block({kInside.x, 0.06f, kInside.y}, color.Lighter(0.8f));
    // Centred in the wall's thickness and a little thicker and taller than it, so the ribbon shows
    // on both faces and over the edge.
    box.Block({0.3f, 0.43f, 0.12f}, paint::kWhite).At(0, 0, kInside.y / 2 + 0.045f).MirrorZ();
    box.Ball({0.17f, 0.1f, 0.06f}, paint::kWhite).At(0.19f, 0.22f, -kInside.y / 2 - 0.13f).MirrorX();
    return box;
}

}  // namespace content::shoe_sorting
