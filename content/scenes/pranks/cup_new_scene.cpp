/*
 * Builds the lemon prank at a garden table: scenery, camera, three seated people, HUD and the
 * level that ties them together. The player's hand and spine follow fixed targets over the glass,
 * and her face follows the weight of that hand. The wife's gaze follows a movable target that
 * starts on the man. BuildCupNew creates the cast before the level, because the level and the
 * watch both refer to it.
 */
#include "content/scenes/pranks/collapsed_widgets.h"
#include "content/scenes/rigs.h"
#include "game/minigames/pranks/cupnew/characters.h"
#include "game/minigames/pranks/cupnew/fx_controller.h"
#include "game/minigames/pranks/cupnew/target_poser.h"

// A garden table: the player on the right with a lemon, the man on the left, and his wife behind her drink.
namespace content {
namespace {

using namespace MiniGames::CupNew;
using art::Shape;

constexpr Framing kView{.from = {0, 2.25f, -5.4f}, .towards = {0, 1.1f, 0}};
constexpr art::Placement kPlayerSeat{.at = {0.62f, 0, -0.1f}, .facing = -104};
constexpr art::Placement kManSeat{.at = {-0.62f, 0, -0.1f}, .facing = 108};
constexpr art::Placement kWifeSeat{.at = {-0.04f, 0, 0.66f}, .facing = 180};
// The glass and the phone stand at the table's height, and the squeezing hand, the drops and the
// wife's gaze are placed relative to them. Moving either one here moves all that belongs to it.
constexpr Vec3 kGlass{0.06f, art::kTableHeight, 0.05f};
constexpr Vec3 kPhone{0.2f, art::kTableHeight + 0.01f, 0.14f};
// Height above the glass's foot at which the drops start; the hand's target is a little higher.
constexpr float kSqueezeHeight = 0.3f;

void AddGarden(Scene& scene) {
    Object& garden = art::Scenery(scene, "Garden");
    art::Light(garden, art::Mood::Day);
    art::Ground(garden);
    art::Horizon(garden);
    art::PlaceBackdrop(garden, "Terrace", Shape().Cylinder(1.7f, 0.03f, 0xf0d8b8).Glossy(0),
                       {.at = {0, -0.03f, 0}}, {PatternKind::Tiles, art::Paint(0xd0a888), 0.35f});
    art::FlowerArch(garden, {.at = {0, 0, 2}, .scale = 0.9f});
    art::Fence(garden, {.at = {0, 0, 3.2f}}, 5);
    art::Shop(garden, {.at = {0, 0, 5.5f}, .facing = 180}, 1);
    for (const float side : {-1.0f, 1.0f}) {
        art::Tree(garden, {.at = {side * 2.4f, 0, 4.4f}}, side < 0 ? art::kBlossom : art::paint::kLeaf);
        art::Bush(garden, {.at = {side * 1.35f, 0, 2.3f}});
        art::Flowers(garden, {.at = {side * 0.7f, 0, -1.1f}, .scale = 0.8f}, side > 0);
    }

    art::RoundTable(garden, {}, 0.42f, 0xbfe8ff);
    // The chairs use the same placements as the people, so nobody can end up beside a chair.
    for (const art::Placement& seat : {kPlayerSeat, kManSeat, kWifeSeat}) art::Chair(garden, seat, 0x38c4b0);
    art::WineGlass(garden, {.at = kGlass, .scale = 1.3f}, 0xff8a3c);
    art::Phone(garden, {.at = kPhone, .facing = 30, .pitch = -90});
    art::Cake(garden, {.at = {-0.15f, art::kTableHeight, -0.22f}});
}

// Each person starts in the plain sitting clip and changes to `clip` when "Idle" equals `idle`.
Visuals& Seat(const art::Person& person, int idle, const Clip& clip) {
    auto& visuals = person.root->Add<Visuals>();
    visuals.cloths = person.outfits;
    visuals.animator = person.animator;
    person.animator->Start("Seated", clips::Sit()).OnInteger("Idle", idle, clip);
    return visuals;
}

void GiveLemon(Scene& scene, const art::Person& player, Visuals& visuals) {
    Shape lemon;
    lemon.Ball({0.06f, 0.045f, 0.045f}, 0xffe030).Glossy();
    lemon.Ball(0.016f, 0xffe030).At(0.058f, 0, 0).MirrorX();
    art::Place(*player.rightHand, "Lemon", lemon, {.at = {0, -0.045f, 0.02f}});

    visuals.bipedIK = player.root->Add<LimbIk>();
    // The hand goes 0.3 + 0.06 = 0.36 above the glass's foot, which leaves 0.06 between it and the
    // start of the drops for the lemon.
    visuals.bipedIK->rightHand.target = art::Group(
        scene, "OverTheGlass", {.at = kGlass + Vec3(0.02f, kSqueezeHeight + 0.06f, 0), .facing = -90});
    visuals.bipedIK->spine.target = scene.Create("LeaningIn", {0.47f, 1.25f, -0.08f});
    // The face is driven by how far the hand has reached, so it needs no trigger of its own. At
    // weight 0.5 the smile is 0.5 and the anger 0.15; at 0 she is neutral.
    EachFrame(*player.root, [&] {
        const float reach = visuals.bipedIK->rightHand.positionWeight;
        player.face->expression = {.smile = reach, .angry = 0.3f * reach};
    });

    // Drops start at rest and only gravity moves them. In 0.45 seconds they fall 0.5 * 1.6 * 0.45
    // * 0.45 = 0.16, so they vanish about 0.14 above the table, at the glass. At five a second,
    // about two are in the air at once.
    auto& drops = scene.Create("Drops", kGlass + Vec3(0, kSqueezeHeight, 0)).Add<ParticleSystem>();
    drops.sprites = {Sprite::Emoji("💧")};
    drops.emissionRate = 5;
    drops.speed = 0;
    drops.gravity = 1.6f;
    drops.lifetime = 0.45f;
    drops.size = 0.07f;
    drops.GetObject().Add<FxController>().waterDrop = drops;
}

TargetPoser& AddWatch(Scene& scene, const art::Person& wife, Object& bar) {
    auto& poser = scene.Create("Gaze").Add<TargetPoser>();
    poser.manPos = scene.Create("Man", {-0.62f, 1.27f, -0.1f});
    // The gaze point is raised above the phone and brought towards the camera, which keeps her
    // face from dropping too far.
    poser.lookPhonePos = scene.Create("Phone", kPhone + Vec3(0, 0.15f, -0.15f));
    // A separate object that starts at the man's position, so moving it leaves the marks for man
    // and phone in place.
    poser.wifeLookAtTarget = scene.Create("LookAt", poser.manPos->Position());
    AddGaze(wife, *poser.wifeLookAtTarget, 1);
    poser.danger = fx::Danger(*wife.head);
    poser.greenC = art::palette::kGreen;
    poser.redC = art::palette::kRed;
    // The lamp must be in the bar before Collapse runs, because Collapse resizes only the children
    // it finds.
    poser.lookAreaImg = art::WatchLamp(bar, {});
    Collapse(bar, Characters::kOpenBarScale);
    return poser;
}

}  // namespace

void BuildCupNew(Scene& scene) {
    AddGarden(scene);
    AddCamera(scene, kView);
    const art::Person& player = art::Woman(
        scene,
        {.at = kPlayerSeat.at, .facing = kPlayerSeat.facing, .look = looks::Heroine(), .seated = true});
    const art::Person& wife =
        art::Woman(scene, {.at = kWifeSeat.at,
                           .facing = kWifeSeat.facing,
                           .wardrobe = {looks::Wife(), looks::Woman(2), looks::Woman(3)},
                           .seated = true});
    const art::Person& man =
        art::Man(scene, {.at = kManSeat.at, .facing = kManSeat.facing, .wardrobe = looks::Men(3)});

    auto& cast = scene.Create("Characters").Add<Characters>();
    // The order is player, wife, man, and the "Idle" values 0, 1 and 2 follow it. The next
    // statement relies on the player being first.
    cast.visuals = {Seat(player, 0, clips::Sit()), Seat(wife, 1, clips::SitAtTable()),
                    Seat(man, 2, clips::Seated(clips::Talk()))};
    GiveLemon(scene, player, *cast.visuals[0]);

    Object& hud = art::Hud(scene);
    cast.task = art::StartBanner(hud, "🍋", "Sour her drink!").root;
    // The bar is left empty here; AddWatch fills and collapses it later.
    cast.bar = AddRect(hud, "Bar", {.anchor = anchor::kTop, .at = {0, -215}});
    cast.you = art::YouMarker(*player.head, {0, 0.3f, 0});
    cast.tutorial =
        art::TutorialOnceHand(hud, {.anchor = anchor::kBottom, .at = {0, 150}}, "Hold to squeeze!");

    auto& level = scene.Create("Level").Add<LevelController>();
    level.characters = cast;
    // This reads cast.bar, so it has to come after the bar is created.
    level.targetPoser = AddWatch(scene, wife, *cast.bar);
}

}  // namespace content
