/*
 * Photographs every ready-made set from four camera positions, saving one contact sheet per set,
 * and adds a single view from above of the tabletop. DrawSets pairs a file name with a builder
 * that stages the set, and reopens the studio for each view, so no camera or animation time
 * carries over from one shot to the next. The Sheet constants at the end register themselves while
 * static objects are initialized, and that puts the drawing functions on the gallery's list.
 */
#include "content/art/kit.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using engine::Object;
using engine::Scene;
using engine::Vec3;

void Seat(Scene& scene, const art::Placement& seat, const art::Look& look, const engine::Clip& clip) {
    art::Someone(scene, {.at = seat.at, .facing = seat.facing, .look = look, .seated = true})
        .animator->Start("Sit", clip);
}

// The two stand 0.8 apart around the parent's origin, each turned 20 degrees off 180, in mirror
// image.
void AddCouple(Object& parent) {
    art::Man(parent, {.at = {-.4f, 0, 0}, .facing = 160});
    art::Woman(parent, {.at = {.4f, 0, 0}, .facing = 200});
}

void StageDinner(Scene& scene, const art::RoomColors& colors) {
    const art::RestaurantSet set = art::Restaurant(scene, {.colors = colors});
    Seat(scene, set.leftSeat, art::looks::Husband(), art::clips::SitAtTable());
    Seat(scene, set.rightSeat, art::looks::Heroine(), art::clips::SitAtTable());
    Seat(scene, set.farSeat, art::looks::Wife(), art::clips::SitAtTable());
}

void StageLivingRoom(Scene& scene) {
    const art::LivingRoomSet set = art::LivingRoom(scene);
    Seat(scene, set.seats[1], art::looks::Woman(8), art::clips::Sit());
    AddCouple(scene);
}

void DrawSets(Studio& studio) {
    const std::pair<const char*, engine::Scenes::Builder> sets[] = {
        {"restaurant", [](Scene& scene) { StageDinner(scene, art::scheme::kTeal); }},
        {"restaurant-plum", [](Scene& scene) { StageDinner(scene, art::scheme::kPlum); }},
        {"living-room", StageLivingRoom},
        {"bedroom", [](Scene& scene) { art::Bedroom(scene); }},
        {"plaza",
         [](Scene& scene) {
             art::Park(scene);
             AddCouple(scene);
         }},
        {"avenue",
         [](Scene& scene) {
             art::Park(scene, {art::Mood::Sunset, 30});
             AddCouple(scene);
         }},
        {"street",
         [](Scene& scene) {
             art::Street(scene);
             AddCouple(scene);
         }},
        {"lane",
         [](Scene& scene) {
             art::Street(scene, {art::Mood::Night, false});
             AddCouple(scene);
         }},
    };
    // Each entry is an eye position and a field of view. The target is the same for all four, one
    // unit above the origin, so a set has to be built around that point to stay in the picture.
    const std::pair<Vec3, float> views[] = {
        {{0, 2.85f, -5.4f}, 33}, {{0, 1.5f, -5}, 50}, {{2.8f, 2.2f, -3.2f}, 50}, {{-2.5f, 5, -4}, 50}};
    for (const auto& [name, stage] : sets) {
        engine::ContactSheet sheet(std::size(views));
        for (const auto& [eye, fieldOfView] : views) {
            // The builder runs anew for each view. The camera joins after the first frame has run,
            // and Shot draws without letting more time pass, so the four pictures show the same
            // moment.
            Scene& scene = studio.Open(stage);
            AddCamera(scene, eye, {0, 1, 0}, fieldOfView);
            sheet.Add(studio.Shot(), name);
        }
        studio.Save(std::string("set-") + name, sheet.Compose());
    }
}

void DrawTabletop(Studio& studio) {
    studio.Open([](Scene& scene) {
        art::Tabletop(scene);
        // Here the camera is part of the builder, so it exists from the first frame on. It takes
        // the default field of view of 33.
        AddCamera(scene, {0, 7, -2.6f}, {0, 0, 0});
    });
    studio.SaveShot("set-tabletop");
}

const Sheet kTabletop("tabletop", "The table for puzzles seen from above", &DrawTabletop);
const Sheet kSets("sets", "Every ready set, from four places", &DrawSets);

}  // namespace
}  // namespace gallery
