#include "content/scenes/pranks/collapsed_widgets.h"
#include "content/scenes/pranks/omuz/bump_staging.h"
#include "content/scenes/pranks/omuz/cast.h"
#include "content/scenes/pranks/omuz/sets.h"
#include "content/scenes/rigs.h"
#include "engine/physics/collider.h"
#include "game/minigames/pranks/omuz/behaviours.h"
#include "game/minigames/pranks/omuz/game_events.h"
#include "game/minigames/pranks/omuz/move.h"
#include "game/minigames/pranks/omuz/trigger.h"

// The camera follows the player along +z, and the couples come the other way, on her left.
namespace content {
namespace {

using namespace omuz;
using namespace MiniGames::Omuz;

constexpr Framing kWalkView{
    .from = {0.25f, 4.1f, -6.9f}, .towards = {0, 0.95f, 1.5f}, .fieldOfView = 30, .blendSeconds = 1.2f};
constexpr Framing kBooksView{
    .from = {-0.08f, 2.7f, -5.35f}, .towards = {-0.08f, 0.85f, 0.25f}, .fieldOfView = 38};
// Before the walk, a look from higher up takes in the first two couples, so that the bookworm is seen at
// once.
constexpr Framing kOpeningView{.from = {1.2f, 8.4f, -8.3f}, .towards = {0.1f, 0.4f, 4.7f}, .fieldOfView = 40};
// The rules know the books camera by its place in the list; these two are the scene's own.
constexpr int kWalkCamera = 0;
constexpr int kOpeningCamera = 2;

constexpr float kFirstCouple = 5.5f;
constexpr float kCouplePitch = 6.5f;
// A couple can be bumped from this far ahead until it is level with the player.
constexpr float kReach = 2.1f;
// How far ahead a tag comes out from under the shell's label.
constexpr float kTagRange = 5.5f;
// Before the walk the tags of the couples within this reach are up, to be read from the opening view.
constexpr float kOpeningTagRange = 13;
// Clear of the faces in the close view.
constexpr Placement kLowBanner{.anchor = anchor::kBottom, .at = {0, 150}};

void AddPlayer(Object& cart, Spawner& spawner) {
    spawner.player.playerPos = cart.Create("Player", {kPlayerLane, 0, 0});
    Object& reach = cart.Create("Reach", {0, 1, kReach / 2});
    reach.Add<BoxCollider>(Vec3(1, 1, kReach)).isTrigger = true;
    reach.Add<Trigger>();
}

// What tells a kind of couple from the others.
struct Kind {
    const char* tag;
    Color ring;
    art::Tone tone;
    const char* fromAfar;
    const char* withinReach;
};

const Kind& KindOf(Role role) {
    static const Kind kKinds[] = {
        {Trigger::kWrongTag, art::palette::kRed, art::Tone::Red, "✋ No books", "✋ Don't tap!"},
        {Trigger::kTargetTag, art::palette::kLime, art::Tone::Green, "📚 Get ready...", "📚 TAP NOW!"},
        {Trigger::kVipTag, art::palette::kYellow, art::Tone::Gold, "👑 Last chance...", "👑 TAP NOW!"}};
    return kKinds[static_cast<int>(role)];
}

// A ring on the pavement and a tag overhead say what a bump would bring. They go with the bump.
void AddSigns(Object& couple, const Kind& kind, const LevelController& level) {
    Object& signs = couple.Create("Signs", kPartnerSpot / 2.0f);
    art::PlaceBackdrop(signs, "Ring", art::Shape().Ring(0.72f, 0.045f, kind.ring).Glowing());
    const art::Caption tag = art::NameTag(signs, kind.fromAfar, kind.tone, {0, 1.9f, 0});
    EachFrame(couple, [&, tag] {
        const float ahead = couple.Position().z - level.move->dollyCart->position;
        const bool isWithinReach = ahead < kReach;
        const float range = level.State() <= LevelState::Ready ? kOpeningTagRange : kTagRange;
        signs.SetActive(level.State() <= LevelState::GamePlay && ahead > -0.3f);
        tag.label.text = isWithinReach ? kind.withinReach : kind.fromAfar;
        tag.root.SetLocalScale((isWithinReach ? 1.5f : 1.1f) * art::Ramp(range + 0.5f, range, ahead) *
                               art::Ramp(-0.3f, 0, ahead));
    });
}

// Any three entries in a row are three different places, so the list suits whichever index the couple has.
void AddLandings(Object& couple, MiniGames::ObjectList& landings) {
    constexpr Vec3 kSpots[] = {{-0.36f, 0.03f, -0.62f}, {-0.08f, 0.03f, -0.8f}, {0.24f, 0.03f, -0.72f}};
    for (const Vec3& spot : kSpots)
        landings.emplace_back(art::Group(couple, "Landing", {.at = spot, .facing = 110 * spot.x + 190}));
}

void AddCouple(Object& cart, Role role, const LevelController& level) {
    using Gender = Spawner::Couples::CoupleRGneder;
    Spawner& spawner = *level.spawner;
    Object& couple = cart.Create("Couple", {0, 0, kFirstCouple + kCouplePitch * spawner.couple.size()});
    couple.tag = KindOf(role).tag;
    couple.Add<BoxCollider>(Vec3(0.5f, 4, 0.1f));

    // Of a wrong couple it is the man who walks on the player's side, and nobody carries books.
    const bool isWrong = role == Role::Wrong;
    spawner.couple.push_back({.RightGender = isWrong ? Gender::Man : Gender::Woman,
                              .rightPos = art::Group(couple, "Right", {.facing = 180}),
                              .LeftGender = isWrong ? Gender::Woman : Gender::Man,
                              .leLeftPos = art::Group(couple, "Left", {.at = kPartnerSpot, .facing = 180})});
    spawner.holdingHands.emplace_back(AddHeldHands(couple));
    level.behaviours->givePos.emplace_back(couple.Create("HandOver", kHandOverSpot));
    if (!isWrong)
        AddLandings(couple, role == Role::Vip ? level.behaviours->bookPosVip : level.behaviours->bookPos);
    AddSigns(couple, KindOf(role), level);
}

void AddChoices(Object& hud, LevelController& level) {
    Behaviours& behaviours = *level.behaviours;
    level.winButton = behaviours.winButton =
        CollapsedChoice(hud, "HelpButton", {"🤝", "Help her", art::Tone::Green}, -1, behaviours,
                        [&] { behaviours.WinButoon(); });
    level.loseButton = behaviours.loseButton =
        CollapsedChoice(hud, "LetFailButton", {"😝", "Let her fail", art::Tone::Purple}, 0, behaviours,
                        [&] { behaviours.FailBututton(); });
    level.vipButton = behaviours.vipButton = behaviours.vip =
        CollapsedChoice(hud, "VipChoiceButton", {"💎", "Charm him", art::Tone::Gold, true}, 1, behaviours,
                        [&] { behaviours.VipButoon(); });

    Object& prompt = art::TaskBanner(hud, "⏳", "Quick, choose!", {.anchor = anchor::kTop, .at = {0, -135}},
                                     art::Tone::Purple)
                         .root;
    EachFrame(hud, [&] { prompt.SetLocalScale(level.winButton->LocalScale()); });
}

// The task goes when the walk begins; balloons and a banner tell what the endings are about.
void AddCaptions(Object& hud, LevelController& level, GameEvents& events, Object& focus) {
    Object& playerPos = *level.spawner->player.playerPos;
    Object& task = art::StartBanner(hud, "😈", "Bump the bookworm!").root;
    Object& you = art::YouMarker(playerPos, {0, 1.92f, 0});
    level.OnLevelStateChanged.Add(hud, [&](LevelState state) {
        if (state == LevelState::GamePlay) level.cameraController->ChangeCamera(kWalkCamera);
        TweenScale(task, 0, 0.5f).Ease(Ease::InBack);
        you.SetActive(false);
        level.behaviours->TutorialOnce->Kill();
    });

    Object& missed = art::PopInBanner(hud, "Missed! 😩", art::Tone::Red).root;
    events.vipExit.Add(hud, [&] {
        if (level.State() == LevelState::GamePlay) MiniGames::PopUp(missed);
    });

    Object& offer = art::SpeechBalloon(playerPos, "Call me! 😉", {0, 1.95f, 0}).root;
    Object& plea = art::SpeechBalloon(playerPos, "Eww! Help! 🤢", {0, 1.95f, 0}).root;
    ParticleSystem& hearts = fx::Hearts(focus, {.at = {0.35f, 1.4f, 1}});
    EachFrame(level.GetObject(), [&] {
        const Animator& player = *level.spawner->player.playerVisual->animator;
        offer.SetActive(player.IsIn("winp"));
        plea.SetActive(player.IsIn("help") && player.NormalizedTime() > 0.3f);
        if (offer.IsActive()) hearts.Play();
    });
}

}  // namespace

void BuildOmuz(Scene& scene) {
    auto& events = scene.Create("Events").Add<GameEvents>();
    auto& level = scene.Create("Level").Add<LevelController>();
    auto& spawner = scene.Create("Spawner").Add<Spawner>();
    auto& behaviours = scene.Create("Behaviours").Add<Behaviours>();
    auto& move = scene.Create("Move").Add<Move>();
    level.spawner = behaviours.spawner = spawner;
    level.handHolder = behaviours.handHolder = spawner.handHolder =
        scene.Create("HandHolder").Add<HandHolder>();
    level.behaviours = behaviours;
    level.move = move;

    spawner.Visuals = {ManTemplate(), WomanTemplate()};
    spawner.envoriments = {Variant(scene, "HighStreet"), Variant(scene, "TulipWalk")};
    HighStreet(*spawner.envoriments[0]);
    TulipWalk(*spawner.envoriments[1]);

    move.speed = kPlayerSpeed;
    move.dollyCart = AddCart(scene, "PlayerCart", {Vec3(0), {0, 0, kStreetLength}});
    move.enemychart = AddCart(scene, "CouplesCart", {Vec3(0), {0, 0, -kStreetLength}});
    AddPlayer(move.dollyCart->GetObject(), spawner);
    for (const Role role : kRow) AddCouple(move.enemychart->GetObject(), role, level);

    Object& focus = scene.Create("BumpedCouple");
    StageTheBump(level, focus);
    level.cameraController = AddCameras(focus, {kWalkView, kBooksView, kOpeningView});
    level.cameraController->ChangeCamera(kOpeningCamera);
    VirtualCamera& follower = *level.cameraController->virtualCameras[0];
    follower.GetObject().SetParent(scene);
    follower.FollowFromHere(*spawner.player.playerPos);
    follower.followAxes = {0, 0, 1};

    Object& hud = art::Hud(scene);
    behaviours.TutorialOnce = art::TutorialOnceHand(hud, {.anchor = anchor::kBottom, .at = {-120, 190}});
    behaviours.fail = art::PopInBanner(hud, "Wrong one! 😬", art::Tone::Red, kLowBanner).root;
    behaviours.text = art::PopInBanner(hud, "Too slow! 😱", art::Tone::Red, kLowBanner).root;
    AddChoices(hud, level);
    AddCaptions(hud, level, events, focus);
}

}  // namespace content
