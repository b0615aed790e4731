/*
 * Photographs the props of the art kit, first one by one and then in people's hands. DrawProps
 * goes through a table of names and placing functions; for each it opens a scene, puts the prop on
 * a turned stand, measures it and sets the camera at a distance that follows from its size. All
 * those shots end up in one contact sheet. DrawHeldProps is separate: it builds a single scene
 * with two people whose clips and props must agree on the hand.
 */
#include "content/art/kit.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using engine::Object;
using engine::Scene;
using engine::Vec3;

// Pairs a caption with a function that puts the prop under the given stand. The lambdas give
// makers with different arguments and results one common signature, and they discard what the
// maker answers. They must stay without captures, as only such lambdas convert to a function
// pointer. A new entry has to create a MeshRenderer under the stand, because DrawProps measures
// one.
const std::pair<const char*, void (*)(Object&)> kAllProps[] = {
    {"Chair", [](Object& stand) { art::Chair(stand); }},
    {"Stool", [](Object& stand) { art::Stool(stand); }},
    {"Sofa", [](Object& stand) { art::Sofa(stand); }},
    {"Bed", [](Object& stand) { art::Bed(stand); }},
    {"RoundTable", [](Object& stand) { art::RoundTable(stand); }},
    {"Table", [](Object& stand) { art::Table(stand); }},
    {"CoffeeTable", [](Object& stand) { art::CoffeeTable(stand); }},
    {"Desk", [](Object& stand) { art::Desk(stand); }},
    {"Counter", [](Object& stand) { art::Counter(stand); }},
    {"Dresser", [](Object& stand) { art::Dresser(stand); }},
    {"Bookcase", [](Object& stand) { art::Bookcase(stand); }},
    {"Shelf", [](Object& stand) { art::Shelf(stand); }},
    {"Television", [](Object& stand) { art::Television(stand); }},
    {"PottedPlant", [](Object& stand) { art::PottedPlant(stand); }},
    {"FloorLamp", [](Object& stand) { art::FloorLamp(stand); }},
    {"TableLamp", [](Object& stand) { art::TableLamp(stand); }},
    {"WallLamp", [](Object& stand) { art::WallLamp(stand); }},
    {"Rug", [](Object& stand) { art::Rug(stand); }},
    {"Cushion", [](Object& stand) { art::Cushion(stand); }},
    {"Balloons", [](Object& stand) { art::Balloons(stand); }},
    {"Bunting", [](Object& stand) { art::Bunting(stand); }},
    {"Speaker", [](Object& stand) { art::Speaker(stand); }},
    {"MirrorBall", [](Object& stand) { art::MirrorBall(stand); }},
    {"Picture", [](Object& stand) { art::Picture(stand, "🍰"); }},
    {"WallClock", [](Object& stand) { art::WallClock(stand); }},
    {"ArchedWindow", [](Object& stand) { art::ArchedWindow(stand); }},
    {"Curtains", [](Object& stand) { art::Curtains(stand); }},
    {"Door",
     [](Object& stand) {
         // The maker's result is used here to swing the leaf open by 60 degrees, so that the
         // picture shows the door as a moving part.
         art::Door(stand).leaf.Rotate({0, -60, 0});
     }},
    {"Plate", [](Object& stand) { art::Plate(stand); }},
    {"Cake", [](Object& stand) { art::Cake(stand); }},
    {"WineGlass", [](Object& stand) { art::WineGlass(stand); }},
    {"Bottle", [](Object& stand) { art::Bottle(stand); }},
    {"Mug", [](Object& stand) { art::Mug(stand); }},
    {"PaperCup", [](Object& stand) { art::PaperCup(stand); }},
    {"Fork", [](Object& stand) { art::Fork(stand); }},
    {"Candle", [](Object& stand) { art::Candle(stand); }},
    {"VaseOfFlowers", [](Object& stand) { art::VaseOfFlowers(stand); }},
    {"WineCooler", [](Object& stand) { art::WineCooler(stand); }},
    {"Bouquet", [](Object& stand) { art::Bouquet(stand); }},
    {"Rose", [](Object& stand) { art::Rose(stand); }},
    {"IceCream", [](Object& stand) { art::IceCream(stand); }},
    {"Phone", [](Object& stand) { art::Phone(stand); }},
    {"Book", [](Object& stand) { art::Book(stand); }},
    {"Gift", [](Object& stand) { art::Gift(stand); }},
    {"Handbag", [](Object& stand) { art::Handbag(stand); }},
    {"Tree", [](Object& stand) { art::Tree(stand); }},
    {"Bush", [](Object& stand) { art::Bush(stand); }},
    {"Hedge", [](Object& stand) { art::Hedge(stand); }},
    {"Flowers", [](Object& stand) { art::Flowers(stand); }},
    {"Cloud", [](Object& stand) { art::Cloud(stand); }},
    {"Bench", [](Object& stand) { art::Bench(stand); }},
    {"LampPost", [](Object& stand) { art::LampPost(stand); }},
    {"Fence", [](Object& stand) { art::Fence(stand); }},
    {"FlowerArch", [](Object& stand) { art::FlowerArch(stand); }},
    {"Fountain", [](Object& stand) { art::Fountain(stand); }},
    {"Parasol", [](Object& stand) { art::Parasol(stand); }},
    {"Palm", [](Object& stand) { art::Palm(stand); }},
    {"Shop", [](Object& stand) { art::Shop(stand); }},
    {"Awning", [](Object& stand) { art::Awning(stand); }},
    {"Skyline", [](Object& stand) { art::Skyline(stand); }},
    {"Car", [](Object& stand) { art::Car(stand); }},
    {"Hydrant", [](Object& stand) { art::Hydrant(stand); }},
    {"LitterBin", [](Object& stand) { art::LitterBin(stand); }},
    {"Shape::Heart", [](Object& stand) { art::Place(stand, "Heart", art::Shape().Heart(1, 0xf5385a)); }},
};

void DrawProps(Studio& studio) {
    engine::ContactSheet sheet(10);
    for (const auto& [name, place] : kAllProps) {
        // Place is a structured binding, which could not be captured by name before C++20. The
        // init-capture makes a reference to it that works either way; the reference stays good
        // because the scene is built within this turn of the loop.
        const auto build = [&place = place](Scene& scene) {
            Object& stand = art::Group(scene, "Stand", {.facing = 155});
            // The prop has to be placed before the camera, whose position is worked out from the
            // finished mesh.
            place(stand);
            // The result is dereferenced at once, so a prop without any mesh renderer cannot be
            // listed in the table.
            const auto& renderer = *stand.FindInChildren<engine::MeshRenderer>();
            // Takes the box from the mesh's space into the world through the stand's matrix, so
            // that the turn of 155 degrees is counted in its size and centre.
            const engine::MeshBounds bounds = renderer.mesh.Bounds().Transformed(stand.WorldMatrix());
            // The offset is scaled by the diagonal of the box, so a fork and a car fill a similar
            // part of the picture. With a diagonal of 1 the camera stands .55 above and 1.6 in
            // front of the centre, about 1.7 away; with a diagonal of 2 all three distances
            // double.
            AddCamera(scene, bounds.Centre() + Vec3(0, .55f, -1.6f) * glm::length(bounds.Size()),
                      bounds.Centre());
        };
        studio.Open(build, 200, 200);
        sheet.Add(studio.Shot(), name);
    }
    studio.Save("props", sheet.Compose());
}

void DrawHeldProps(Studio& studio) {
    studio.Open(
        [](Scene& scene) {
            AddCamera(scene, {0, 1.6f, -5}, {0, 1.2f, 0}, 18);
            // The two are turned 20 degrees to either side of 180, so both look partly at the
            // camera and partly towards each other.
            art::Person& woman = art::Woman(scene, {.at = {-.5f, 0, 0}, .facing = 160});
            art::Person& man = art::Man(scene, {.at = {.5f, 0, 0}, .facing = 200});
            woman.animator->Start("Hold", art::clips::Hold());
            // The clip is mirrored because the man holds his prop on the left. Clip and side have
            // to be changed together, or the raised hand would be empty.
            man.animator->Start("Hold", art::clips::Mirrored(art::clips::Hold()));
            art::Hold(woman, engine::Side::Right, art::IceCream(scene));
            art::Hold(man, engine::Side::Left, art::Bouquet(scene));
        },
        900, 700);
    // Lets the clips play for a moment, so the arms are in the holding pose when the shot is
    // taken.
    studio.Step(1.5f);
    studio.SaveShot("held");
}

const Sheet kProps("props", "Every prop of the art kit, by name", &DrawProps);
const Sheet kHeld("held", "Props in a right and a left hand", &DrawHeldProps);

}  // namespace
}  // namespace gallery
