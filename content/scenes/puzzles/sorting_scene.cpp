/*
 * Builds the sorting puzzle: a table, three dishes along one side, three starting spots along the
 * other, and the components that run the game. FillPool gives the pool templates whose builders,
 * BuildLocation and BuildItem, make the signs and the draggable things. BuildSorting then creates
 * the dishes and spots and hands them to ObjectSpawn, ScaleSortLocations and MoveObjects, which
 * share the same objects. A sparkle follows whatever joins the sorted items.
 */
#include <array>

#include "content/scenes/puzzles/shoe_sorting/wares.h"
#include "content/scenes/stage.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/puzzles/sorting/level_controller.h"
#include "game/minigames/puzzles/sorting/move_objects.h"
#include "game/minigames/puzzles/sorting/object_pooler.h"
#include "game/minigames/puzzles/sorting/object_spawn.h"
#include "game/minigames/puzzles/sorting/particle_effect_controller.h"
#include "game/minigames/puzzles/sorting/scale_sort_locations.h"

// A dressing table with three things to tidy onto their dishes. It is as vast as it must be for a dragged
// item to keep roughly under the finger.
namespace content {
namespace {

using namespace MiniGames::Sorting;

constexpr Framing kView{.from = {0, 108, -50}, .towards = {0, 0, 0}, .fieldOfView = 40};
constexpr Vec2 kMatSize{44, 50};
constexpr float kSpacing = 14;
constexpr float kDishRadius = 6.2f;
constexpr float kDishRow = 12;
constexpr float kItemRow = -13;
// Divides out the item's own scale. At kItemScale one unit of a ware covers 8 units of table, and
// at the 0.9 of it that BuildItem sets, 7.2.
constexpr float kWareScale = 8 / MoveObjects::kItemScale;
constexpr float kRestingHeight = 2.2f;

// Its z axis becomes up, and its toe points along +z, which a settled item turns to the right.
void BuildItem(Object& item, const wares::Ware& ware) {
    item.SetLocalScale(MoveObjects::kItemScale * 0.9f);
    Object& lying = art::Group(item, "Lying", {.facing = -90, .scale = kWareScale, .pitch = 90});
    // Wares stand on their origin, so half the height is taken off to centre the model on the
    // item.
    art::Place(lying, "Model", ware.shape, {.at = {0, -ware.size.y / 2, 0}});
    // The box sits on the item, not on the turned group, so its axes are swapped by hand: height
    // goes to x, depth to y and length to z. A ware of 1.24 by 0.92 by 0.42 gives (0.92, 0.42,
    // 1.24) before scaling.
    item.Add<BoxCollider>(Vec3(ware.size.y, ware.size.z, ware.size.x) * kWareScale);
    item.Add<Rigidbody>().freezeRotation = true;
    item.Add<SortAreaCollider>();
}

// The area, with a small copy of what belongs there for a sign.
void BuildLocation(Object& location, const wares::Ware& ware) {
    // Carries the ware's name, which FillPool also gives to the matching item's template.
    Object& area = location.Create(ware.name, {0, kRestingHeight, 0});
    // A trigger notices an item without pushing it away. Being centred at kRestingHeight and twice
    // as high, it reaches down to the location's base. Along x it is half as wide as the dish.
    area.Add<BoxCollider>(Vec3(kDishRadius, 2 * kRestingHeight, 2 * kDishRadius)).isTrigger = true;
    art::Place(location, "Stand", art::Shape().Cylinder(3.2f, 0.5f, art::paint::kCream, 0.2f),
               {.at = {0, 0, 9.6f}});
    art::Place(location, "Sign", ware.shape, {.at = {0, 1.2f, 7.9f}, .scale = 3.4f, .pitch = 80});
}

Object& AddDish(Scene& scene, float x, art::Paint color) {
    // Modelled smaller or larger by kScale, so that the dish measures kDishRadius once its scale
    // is kScale. It starts out at 0.2.
    const float radius = kDishRadius / ScaleSortLocations::kScale;
    art::Shape dish;
    dish.Cylinder(radius, 0.3f, color.Lighter(0.6f)).Sides(40);
    dish.Ring(radius, 0.9f, color).Sides(40).At(0, 0.6f, 0).Glossy();
    return art::Place(scene, "Dish", dish, {.at = {x, 0, kDishRow}, .scale = 0.2f});
}

void FillPool(ObjectPooler& pool) {
    const std::array kinds{wares::Shoes().front(), wares::Perfumes().front(), wares::Lipstick()};
    for (size_t place = 0; place < kinds.size(); ++place) {
        // Shifting by one with wraparound still uses each kind once as an item: with shoe, perfume
        // and lipstick, the places get perfume, lipstick and shoe.
        const wares::Ware& own = kinds.at(place);
        // No item starts in front of its own dish.
        const wares::Ware& other = kinds.at((place + 1) % kinds.size());
        // The ware is captured by value because the array is gone when this function returns,
        // while the templates stay in the pool.
        const Template location{"Location", [own](Object& made) { BuildLocation(made, own); }};
        const Template item{other.name, [other](Object& made) { BuildItem(made, other); }};
        pool.itemsToPool.push_back({location, ObjectSpawn::kLocationTag, 1});
        pool.itemsToPool.push_back({item, ObjectSpawn::kItemTag, 1});
    }
}

void SparkleAtEachSortedItem(Scene& scene, const Object& sorted) {
    ParticleSystem& burst = fx::SparkleBurst(scene, {.scale = 16});
    burst.GetObject().Add<ParticleEffectController>();
    // The lambda keeps the last count. std::exchange stores the new one and returns the old, so a
    // frame without a change ends at once, and after an addition `count - 1` is the newest child.
    // This relies on children being added at the end.
    EachFrame(burst.GetObject(), [&burst, &sorted, count = sorted.ChildCount()]() mutable {
        if (std::exchange(count, sorted.ChildCount()) == sorted.ChildCount()) return;
        burst.GetObject().SetPosition(sorted.Child(count - 1).Position() + 4.0f * kUp);
        burst.Play();
    });
}

}  // namespace

void BuildSorting(Scene& scene) {
    // A controller may exist already, and then no second one is made.
    if (!LevelController::ExistingInstance()) scene.Create("Level").Add<LevelController>();
    AddCamera(scene, kView);
    art::Tabletop(scene, kMatSize, 0x9a78e0);
    // The box is 10 thick and centred at -5, which puts its top face at 0, level with the table.
    scene.Create("TableTop", {0, -5, 0}).Add<BoxCollider>(Vec3(400, 10, 400));
    FillPool(scene.Create("Pool").Add<ObjectPooler>());

    auto& spawn = scene.Create("Spawn").Add<ObjectSpawn>();
    spawn.locationLoc1 = AddDish(scene, -kSpacing, art::palette::kRed);
    spawn.locationLoc2 = AddDish(scene, 0, art::palette::kBlue);
    spawn.locationLoc3 = AddDish(scene, kSpacing, art::palette::kPink);
    spawn.locationOneNumber = spawn.locationTwoNumber = spawn.locationThreeNumber = 1;
    spawn.locationParent = scene.Create(SortAreaCollider::kHolderName);
    // Reads the three dishes stored above, so it has to come after them.
    spawn.GetObject().Add<ScaleSortLocations>().sortLocations = {spawn.locationLoc1, spawn.locationLoc2,
                                                                 spawn.locationLoc3};

    // The spots share their x with the dishes, which is why FillPool offsets the items. The angles
    // differ so that the things look strewn about.
    spawn.sortLoc1 =
        art::Group(scene, "ItemSpot", {.at = {-kSpacing, kRestingHeight, kItemRow}, .facing = 65});
    spawn.sortLoc2 = art::Group(scene, "ItemSpot", {.at = {0, kRestingHeight, kItemRow}, .facing = 125});
    spawn.sortLoc3 =
        art::Group(scene, "ItemSpot", {.at = {kSpacing, kRestingHeight, kItemRow}, .facing = 75});
    spawn.sortOneNumber = spawn.sortTwoNumber = spawn.sortThreeNumber = 1;
    Object& items = scene.Create("Items");
    spawn.itemParent = items.Create(MoveObjects::kHolderName);
    // The holder must exist by now. It is a child of Items itself, and created later it would
    // count as a sorted item and set off the burst.
    SparkleAtEachSortedItem(scene, items);

    auto& mover = scene.Create("Mover").Add<MoveObjects>();
    mover.sceneCamera = Camera::Main();
    mover.itemParent = spawn.itemParent;
    art::TaskBanner(art::Hud(scene), "💄", "Drag each to its dish!");
}

}  // namespace content
