/*
 * Sets up a jumping game whose timing hangs on one value, the yaw of the sweeper. AddSweeper turns
 * it by frame time, AddRival reads it to work out each hop, and a handler on GameEvents answers a
 * hit with stars and a stumble. The contestants share one animator setup that reacts to the height
 * of the root, so code that moves a root need not start a clip. The sweeper has to exist before
 * the rivals, whose callbacks keep a reference to it.
 */
#include "content/art/clips/stock.h"
#include "content/scenes/stage.h"
#include "engine/physics/collider.h"
#include "game/minigames/action/jumpoversweeper/player.h"
#include "game/minigames/action/jumpoversweeper/trigger_area.h"

// A raft in a pool, on which the player and two rivals stand round a turning foam bar.
namespace content {
namespace {

using namespace MiniGames::JumpOverSweeper;
using art::Shape;
namespace paint = art::paint;

constexpr float kRingRadius = 1.5f;
constexpr float kSecondsPerTurn = 2.6f;
constexpr float kWaterLevel = -0.35f;

void DressPool(Scene& scene) {
    Object& set = art::Scenery(scene);
    art::Light(set);
    Object& shore = art::Group(set, "Shore", {.at = {0, kWaterLevel - 0.02f, 0}});
    art::Ground(shore);
    art::Horizon(shore);
    art::PlaceBackdrop(shore, "Water", Shape().Cylinder(6, 0.02f, 0x38c0f0).Sides(40).Glossy(0), {},
                       {PatternKind::Dots, art::Paint(0x70dcf8), 0.7f});
    art::PlaceBackdrop(shore, "Rim", Shape().Ring(6, 0.22f, paint::kCream));
    // The remainder keeps the sign of place, so place % 2 is -1, 0 or 1: the trees for -3 and -1
    // stand at radius 11, the even ones at 12, and those for 1 and 3 at 13. Both -1 and 1 count as
    // true in the tests below.
    for (int place = -3; place <= 3; ++place) {
        art::Tree(shore, {.at = art::OnCircle(place * 0.24f, 12.0f + place % 2)},
                  place % 2 ? art::kBlossom : paint::kLeaf);
        if (place % 2)
            art::Parasol(shore, {.at = art::OnCircle(place * 0.2f, 7.3f)}, paint::Bright(place + 3));
        const Vec3 afloat = art::OnCircle(place * 0.93f + 0.3f, 3.4f + art::Scatter(place), 0.08f);
        art::Place(shore, "Float", Shape().Ring(0.35f, 0.14f, paint::Bright(place + 3)).Glossy(),
                   {.at = afloat});
    }
    Shape raft;
    // The raft's top lies at y = 0, the level from which the rivals' hops are measured.
    raft.Cylinder(2.1f, 0.4f, 0x9a78e8).Sides(40).At(0, -0.4f, 0).Glossy(0);
    raft.Ring(2.1f, 0.17f, 0xffc93c).At(0, -0.15f, 0).Glossy();
    // Three pads a third of a turn apart, at 60, 180 and 300 degrees. BuildJumpOverSweeper gives
    // the contestants the same angles, so the two must change together.
    raft.Cylinder(0.36f, 0.012f, paint::kCream).At(0, 0, -kRingRadius).Around(3);
    art::PlaceBackdrop(set, "Raft", raft);
}

Object& AddSweeper(Scene& scene) {
    constexpr float kHeight = 0.3f;
    Shape bar;
    bar.Cylinder(0.28f, 0.55f, 0xffc93c, 0.1f).Glossy();
    // Stripes 0.31 long at a spacing of 0.3 overlap by 0.01, so no gap shows. The last one ends at
    // 0.25 + 1.5 + 0.31 = 2.06.
    for (int stripe = 0; stripe < 6; ++stripe) {
        bar.Cylinder(0.11f, 0.31f, stripe % 2 ? paint::kWhite : art::Paint(0xff4a6a), 0.03f);
        bar.Turned(90, 0, 0).At(0, kHeight, 0.25f + 0.3f * stripe).Glossy();
    }
    // It starts just past the player, who has a whole turn to read the task.
    Object& sweeper = art::Place(scene, "Sweeper", bar, {.facing = 200});
    // With a length of 2 and its centre at 1, the box reaches from the hub across the ring at 1.5,
    // on one side only. It covers heights from 0.2 to 0.4.
    auto& zone = sweeper.Add<BoxCollider>(Vec3(0.1f, 0.2f, 2));
    zone.center = {0, kHeight, 1};
    zone.isTrigger = true;
    sweeper.Add<TriggerArea>();
    // From 200 degrees the bar has 340 to go before it reaches the player at 180, which takes 340
    // / 360 * 2.6, or about 2.46 seconds.
    EachFrame(sweeper, [&sweeper] { sweeper.Rotate({0, 360 * Time::Delta() / kSecondsPerTurn, 0}); });
    return sweeper;
}

// A hop is too short for anything but one pose.
Clip Leap() {
    using namespace clips;
    const Pose aloft = Pose().Hands(kOpenHigh).Feet(kOnTiptoe).Face({.smile = 1, .open = 0.5f});
    return Keys(aloft).To(0.3f, aloft).Once();
}

const art::Person& AddContestant(Scene& scene, float degreesRound, const art::Look& look) {
    const art::Person& person = art::Someone(
        scene, {.at = art::OnCircle(glm::radians(degreesRound), kRingRadius), .facing = 180, .look = look});
    person.animator->Start("Ready", clips::WithFace(clips::Guard(), {.smile = 0.8f}))
        .WhileBool("aloft", Leap())
        .Fade(0.05f)
        .OnTrigger("trip", clips::Stagger())
        .Then("Ready");
    EachFrame(*person.root,
              [&person] { person.animator->SetBool("aloft", person.root->Position().y > 0.05f); });
    return person;
}

// A rival never misses: the hop follows from where the bar is.
void AddRival(Scene& scene, const Object& sweeper, float degreesRound, const art::Look& look) {
    constexpr float kDegreesAloft = 40;
    Object& rival = *AddContestant(scene, degreesRound, look).root;
    rival.Add<BotPlayer>();
    EachFrame(rival, [&rival, &sweeper, degreesRound] {
        // DeltaAngle takes the short way round, so the wrap at 360 does no harm, and squaring
        // makes rise and fall alike. With the bar 20 degrees away the ratio is 0.5 and the height
        // 0.8 * (1 - 0.25) = 0.6. From 40 degrees on, the clamp keeps the rival on the raft.
        const float fromTop = DeltaAngle(sweeper.EulerAngles().y, degreesRound) / kDegreesAloft;
        rival.SetPosition(
            art::OnCircle(glm::radians(degreesRound), kRingRadius, 0.8f * Clamp01(1 - fromTop * fromTop)));
    });
}

}  // namespace

void BuildJumpOverSweeper(Scene& scene) {
    DressPool(scene);
    AddCamera(scene, {.from = {0, 4.4f, -9.5f}, .towards = {0, 1.2f, 0}, .fieldOfView = 44});
    art::TaskBanner(art::Hud(scene), "🦘", "Tap to hop the bar!");

    const Object& sweeper = AddSweeper(scene);
    AddRival(scene, sweeper, 60, looks::Man(2));
    AddRival(scene, sweeper, 300, looks::Man(0));

    const art::Person& player = AddContestant(scene, 180, looks::Heroine().Wearing(looks::Woman(4)));
    player.root->Add<Player>().playerTransform = player.root;
    // The box runs from the feet up to 1.7 and rises with the root. To clear the sweeper's box,
    // the root must be above 0.4 when the bar passes.
    player.root->Add<BoxCollider>(Vec3(0.2f, 1.7f, 0.2f)).center = {0, 0.85f, 0};
    art::YouMarker(*player.head, {0, 0.3f, 0});

    ParticleSystem& stars = fx::Stars(*player.root, {.at = {0, 0.4f, 0}});
    scene.Create("Events").Add<GameEvents>().onSweeperTriggerEnter.Add(player, [&] {
        stars.Play();
        player.animator->SetTrigger("trip");
    });
}

}  // namespace content
