/*
 * Builds the whole level: two restaurants in different colours, three seated people, the cameras,
 * the heads-up display and the callbacks that tie them together. Each Cast function turns a person
 * into a Visuals with its animator triggers, IK solvers and targets, and BuildLegTouch hands these
 * to Characters and the LevelController. Much of what is seen follows from IK weights: the
 * player's right foot drives the man's smile and the coach, while the wife's bending drives her
 * frown and the searchlight. The cast therefore has to exist before the reactions, the bar and the
 * lesson are added.
 */
#include "content/scenes/pranks/collapsed_widgets.h"
#include "content/scenes/pranks/hold_coach.h"
#include "content/scenes/rigs.h"
#include "game/minigames/pranks/legtouch/bar.h"
#include "game/minigames/pranks/legtouch/characters.h"

// A restaurant table: the man on the left, the player on the right, and his wife behind it, between them.
namespace content {
namespace {

using namespace MiniGames::LegTouch;

constexpr Framing kTableView{.from = {0, 2.85f, -5.4f}, .towards = {0, 1, 0}};
constexpr Framing kUnderTableView{.from = {0.1f, 1.4f, -5.2f}, .towards = {0, 0.95f, 0}, .fieldOfView = 36};
// From the side, so that the kiss does not hide the wife.
constexpr Framing kKissView{
    .from = {-1.5f, 2.2f, -5.5f}, .towards = {0.12f, 1.1f, -0.6f}, .blendSeconds = 0.8f};

// Sets up what the three have in common. The component goes on the person's root, beside
// art::Person, which is how HoldHands gets back from a Visuals to the head. The idle number tells
// the animators apart: 0 for the man, 1 for his wife, 2 for the player.
Visuals& AddVisuals(const art::Person& person, int idle, const Clip& seated) {
    Object& root = *person.root;
    auto& visuals = root.Add<Visuals>();
    visuals.cloths = person.outfits;
    visuals.animator = person.animator;
    visuals.lookAtIK = root.Add<LookAtIk>();
    visuals.fullBodyBipedIK = root.Add<FullBodyIk>();
    visuals.bipedIK = root.Add<LimbIk>();
    person.animator->Start("Seated", seated).OnInteger("idle", idle, seated).OnTrigger("exit", clips::Sit());
    return visuals;
}

Visuals& CastPlayer(Scene& scene, const art::Person& player) {
    Visuals& visuals = AddVisuals(player, 2, clips::Seated(clips::Flirt()));
    player.animator->OnTrigger("win", clips::Kiss())
        .Fade(0.45f)
        .OnTrigger("lose", clips::Seated(clips::Disbelief()));

    // The raised spot is 0.15 above the lowered one and almost straight over it. The foot follows
    // legTarget, a third object that starts at the lowered spot, so both ends stay where they are
    // when the target moves.
    visuals.legTargetUpPos = scene.Create("LegUp", {-0.08f, 0.42f, -0.27f});
    visuals.legTargetDownPos = scene.Create("LegDown", {-0.07f, 0.27f, -0.27f});
    visuals.legTarget = scene.Create("LegTarget", visuals.legTargetDownPos->Position());
    visuals.bipedIK->rightFoot.target = visuals.legTarget;
    // Both turns share one spot. Her facing of -76 and his of 104 differ by 180 degrees, so the
    // two stand face to face for the kiss, about 0.56 apart.
    visuals.playrturnPos1 = visuals.playrturnPos2 =
        art::Group(scene, "HerSpot", {.at = {0.56f, 0, -0.9f}, .facing = -76});
    return visuals;
}

Visuals& CastMan(Scene& scene, const art::Person& man) {
    Visuals& visuals = AddVisuals(man, 0, clips::SitAtTable());
    man.animator->OnTrigger("win", clips::Kiss())
        .Fade(0.45f)
        .OnTrigger("lose", clips::Seated(clips::Scared()));
    visuals.manTurnPos1 = visuals.manTurnPos2 =
        art::Group(scene, "HisSpot", {.at = {0.02f, 0, -0.76f}, .facing = 104});
    return visuals;
}

// Splits the pick-up in two: the hands that reach are a component on her root, and what they reach
// for is a component on the fork. The fallen place is 0.06 to the side of where the fork lies on
// the table, just above the floor.
void GiveFork(Scene& scene, Visuals& wife) {
    wife.parent = scene.Create("Cutlery");
    wife.fork =
        art::Fork(*wife.parent, {.at = {0.3f, art::kTableHeight + 0.01f, 0.3f}, .facing = 200, .pitch = 90});
    wife.forkPos = scene.Create("FallenFork", {0.36f, 0.03f, 0.3f});
    wife.interactionSystem = wife.GetObject().Add<HandInteractions>();
    wife.interactionObject = wife.fork->Add<InteractionObject>();
    wife.interactionObject->pickUp = true;
}

Visuals& CastWife(Scene& scene, const art::Person& wife) {
    Visuals& visuals = AddVisuals(wife, 1, clips::SitAtTable());
    visuals.isWife = true;
    wife.animator->OnTrigger("cry", clips::Seated(clips::Cry())).OnTrigger("angry", clips::Yell());

    GiveFork(scene, visuals);
    // These two targets make her bend down and look under the table. Their weights are read
    // elsewhere too: the one of the look sets her frown in AddReactions, the one of the spine sets
    // the size of the searchlight.
    visuals.bipedIK->lookAt.target = scene.Create("UnderTheTable", {0, 0.3f, -0.3f});
    visuals.bipedIK->spine.target = scene.Create("BesideTheTable", {0.4f, 0.4f, 0.45f});
    // Hung from the head rather than the root, so that they go along when she bends.
    visuals.danger = fx::Danger(*wife.head);
    visuals.angry = fx::Anger(*wife.head);
    visuals.ballon = art::SpeechBalloon(*wife.head, "Happy anniversary!", {0, 0.32f, 0}).root;
    return visuals;
}

Bar& AddBar(Object& hud, Visuals& wife) {
    // The fill and the open scale come from the constants of the rules, so that the widget changes
    // along with them.
    const art::Bar look = CollapsedBar(hud, "💘", static_cast<float>(Bar::kWinningFill), Bar::kOpenScale);
    auto& bar = look.root.Add<Bar>();
    bar.progressbar = look.fill;
    bar.perfect = art::PopInBanner(hud, "He's yours! 😍", art::Tone::Green, art::kHighBanner).root;
    bar.blow = fx::Confetti(hud.GetScene(), {.at = {0, 1, -0.3f}});

    // The lamp sits on the bar's first child, so the bar must have one. It belongs to the wife's
    // Visuals, as it shows her danger level.
    wife.dangerlevel = art::WatchLamp(*look.root.Children().front(), {.at = {-205, -30}});
    wife.greenc = art::palette::kGreen;
    wife.redc = art::palette::kRed;
    return bar;
}

// Her line of sight sweeps the floor under the table as she bends down.
void AddSearchlight(Scene& scene, const Visuals& wife) {
    Object& eyes = art::Group(scene, "Searchlight", {.at = {0.1f, 0.03f, 0.55f}, .facing = 183});
    Object& fan = art::DangerCone(eyes, {.length = 1.9f, .angle = 56});
    // At weight 0 the cone has no size and is gone; at 0.5 it is half as long, and at 1 it reaches
    // its full 1.9.
    EachFrame(eyes, [&] { fan.SetLocalScale(wife.bipedIK->spine.positionWeight); });
}

// The callbacks run long after this returns. What they capture are references to components in the
// scene; a local copy of a Visuals in their place would be left dangling.
void AddLesson(Object& hud, LevelController& level) {
    const Visuals& player = *level.characters->Visuals[0];
    const Visuals& wife = *level.characters->Visuals[2];
    level.tutorial = art::TutorialOnceHand(hud, kCoachedHand);
    AddHoldCoach(hud, {.emoji = "👠",
                       .invitation = "Hold to play footsie!",
                       .isInPlay = [&] { return level.State() == LevelState::GamePlay; },
                       .isWatched = [&] { return wife.look.IsWatchful(); },
                       .isPranking = [&] { return player.bipedIK->rightFoot.positionWeight > 0; }});
}

// Needs the solvers from AddVisuals on both people. The hands meet just above the table top, and
// each looks at the other's head.
void HoldHands(Scene& scene, Visuals& man, Visuals& wife) {
    auto& rig = AddHeldHands(scene);
    rig.meetingPoint = scene.Create("OnTheTable", {-0.17f, art::kTableHeight + 0.06f, 0.2f});
    rig.Join(*wife.fullBodyBipedIK, *man.fullBodyBipedIK);
    man.lookAtIK->target = wife.GetObject().Get<art::Person>().head;
    wife.lookAtIK->target = man.GetObject().Get<art::Person>().head;
    // Only a glance, so that both faces stay in view.
    man.lookAtIK->positionWeight = wife.lookAtIK->positionWeight = 0.25f;
}

// The man melts while the foot is on his shin, his wife frowns as she bends down, and the kiss is filmed.
void AddReactions(const Characters& cast, const art::Person& man, const art::Person& wife) {
    ParticleSystem& hearts = fx::Hearts(*man.head);
    ParticleSystem& tears = fx::Tears(*wife.head);
    VirtualCamera& kissCamera = AddCamera(cast.GetObject(), kKissView);
    kissCamera.SetEnabled(false);
    EachFrame(cast.GetObject(), [&] {
        // The larger weight counts, so his smile carries over from the foot to the kiss. At 0.5 he
        // smiles by 0.5 and looks surprised by 0.15, without hearts; they need more than 0.8.
        const float charm = std::max(cast.player->bipedIK->rightFoot.positionWeight, cast.kissingRig->weight);
        man.face->expression = {.smile = charm, .surprised = 0.3f * charm};
        wife.face->expression = {.angry = 0.7f * cast.wife->bipedIK->lookAt.positionWeight};
        charm > 0.8f ? hearts.Play() : hearts.Stop();
        if (wife.animator->IsIn("cry")) tears.Play();
        // Set every frame from his animator, so the kiss view comes with his "win" state and goes
        // when he leaves it.
        kissCamera.SetEnabled(man.animator->IsIn("win"));
    });
}

}  // namespace

void BuildLegTouch(Scene& scene) {
    auto& level = scene.Create("Level").Add<LevelController>();
    level.envos = {Variant(scene, "TealRestaurant"), Variant(scene, "PlumRestaurant")};
    // The seats are read from the first set only. The second differs just in its colours, so the
    // same places suit both.
    const art::RestaurantSet set = art::Restaurant(*level.envos[0]);
    art::Restaurant(*level.envos[1], {.colors = art::scheme::kPlum});
    level.cameraController = AddCameras(scene, {kTableView, kUnderTableView});

    const art::Person& player =
        art::Woman(scene, {.at = set.rightSeat.at,
                           .facing = set.rightSeat.facing,
                           .wardrobe = {looks::Heroine(), looks::Heroine().Recolored(0xff7ab8),
                                        looks::Heroine().Recolored(0x30b8f0)},
                           .seated = true});
    const art::Person& man = art::Man(scene, {.at = set.leftSeat.at,
                                              .facing = set.leftSeat.facing,
                                              .wardrobe = {looks::Husband(), looks::Boyfriend()}});
    const art::Person& wife = art::Woman(
        scene, {.at = set.farSeat.at, .facing = set.farSeat.facing, .look = looks::Wife(), .seated = true});

    auto& cast = scene.Create("Characters").Add<Characters>();
    // The order is fixed: player, man, wife. The lines below and AddLesson pick them by index 0, 1
    // and 2, and the kiss joins the first two.
    cast.Visuals = {CastPlayer(scene, player), CastMan(scene, man), CastWife(scene, wife)};
    cast.kissingRig =
        AddKiss(scene.Create("Kiss"), cast.Visuals[0]->GetObject(), cast.Visuals[1]->GetObject());
    HoldHands(scene, *cast.Visuals[1], *cast.Visuals[2]);
    AddReactions(cast, man, wife);
    AddSearchlight(scene, *cast.Visuals[2]);
    level.characters = cast;

    Object& hud = art::Hud(scene);
    cast.story = art::StartBanner(hud, "😈", "Play footsie with him!").root;
    cast.balon = art::ThoughtBalloon(*man.head, "🥱", {0, 0.32f, 0}).root;
    cast.tablo = art::YouMarker(*player.head, {0, 0.3f, 0});
    level.bar = AddBar(hud, *cast.Visuals[2]);
    level.fail = art::PopInBanner(hud, "Busted! 😡", art::Tone::Red, art::kHighBanner).root;
    // Comes after level.characters is set, since it finds the player and the wife through it.
    AddLesson(hud, level);
}

}  // namespace content
