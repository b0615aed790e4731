/*
 * Draws two unrelated sheets: a restaurant scene dressed like a level in play, and a sampler of
 * surface patterns. BuildDinner takes the seats from the set it has just placed, puts a person on
 * each with Seat, hangs effects on their heads and lays the interface over it all. DrawPatterns
 * opens one small scene per pattern.
 */
#include "content/art/clips/clips.h"
#include "content/art/effects/effects.h"
#include "content/art/kit.h"
#include "content/art/widgets/banners.h"
#include "content/art/widgets/bars.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using namespace engine;

// Answers the person so that the caller can attach an effect to the head.
art::Person& Seat(Scene& scene, const art::Placement& seat, const art::Look& look, Expression expression) {
    art::Person& person =
        art::Someone(scene, {.at = seat.at, .facing = seat.facing, .look = look, .seated = true});
    person.animator->Start("Sit", art::clips::SitAtTable());
    person.face->expression = expression;
    return person;
}

void BuildDinner(Scene& scene) {
    AddCamera(scene, {0, 2.85f, -5.4f}, {0, 0.98f, 0});
    const art::RestaurantSet set = art::Restaurant(scene);
    const Expression smitten{.smile = 1, .open = 0.4f};
    art::fx::Playing(art::fx::Hearts(*Seat(scene, set.leftSeat, art::looks::Husband(), smitten).head));
    art::fx::Playing(art::fx::Hearts(*Seat(scene, set.rightSeat, art::looks::Heroine(), smitten).head));
    art::fx::Playing(
        art::fx::Anger(*Seat(scene, set.farSeat, art::looks::Wife(), {.angry = 1, .open = 0.9f}).head));

    Object& hud = art::Hud(scene);
    art::Label(hud, "Level 1", {.at = {0, 432}}, 42);
    art::ProgressBar(hud, {.emoji = "💔"}).fill.SetFillAmount(0.6f);
    art::TaskBanner(hud, "😈", "Ruin their date!");
}

void DrawSample(Studio& studio) {
    studio.Open(&BuildDinner);
    // Without this wait the hearts and the anger would have had no time to appear.
    studio.Step(1.5f);
    studio.SaveShot("sample");
}

void DrawPatterns(Studio& studio) {
    ContactSheet sheet(4);
    using enum PatternKind;
    // The list is written out by hand, so a new kind of pattern shows up only once it is added
    // here.
    for (const PatternKind kind : {Checker, Diamonds, Stripes, Bands, Planks, Tiles, Bricks, Dots}) {
        const auto stage = [&](Scene& scene) {
            AddCamera(scene, {2, 2, -5}, {0, 0.6f, 0});
            const Pattern pattern{kind, Color::Hex(0xb9703f), 0.3f};
            // The same pattern goes on a thin floor and an upright block, to show it lying and
            // standing.
            art::PlaceBackdrop(scene, "Floor", art::Shape().Box({60, 0.02f, 60}, 0xf6dcb8), {}, pattern);
            art::PlaceBackdrop(scene, "Wall", art::Shape().Block({2.4f, 1.8f, 0.4f}, 0xffc090), {}, pattern);
        };
        studio.Open(stage, 340, 340);
        sheet.Add(studio.Shot());
    }
    studio.Save("patterns", sheet.Compose());
}

const Sheet kSample("sample", "A whole level's frame: set, people, effects and interface", &DrawSample);
const Sheet kPatterns("patterns", "The floor and wall patterns", &DrawPatterns);

}  // namespace
}  // namespace gallery
