/*
 * Gives each person at the table a body, an animator and a cup, and ties them together in the
 * Visuals that the game drives. AddCast creates the places and stores builders for the man and the
 * women, which fill a holder when they are called. Clip events handle the cup: "sip" drains it and
 * "release" stands it on the table, while the animator's "Sleep" value decides whether a drink
 * ends in that or in a slump. What no event announces is watched each frame: the sleeper's cup,
 * the pillow and the player's run and getaway.
 */
#include "content/scenes/puzzles/cup_mix/cast.h"

#include "content/art/clips/stock.h"
#include "content/scenes/puzzles/cup_mix/sets.h"
#include "content/scenes/rigs.h"
#include "game/minigames/puzzles/cupmix/fx_controller.h"

namespace content::cup_mix {
namespace {

using namespace MiniGames::CupMix;
using art::Hair;

constexpr float kSpacing = 0.62f;
constexpr float kRowZ = 0.5f;
// From a person's place to the spot on the table where a sleeping head ends up.
constexpr Vec3 kToPillow{0, kTableTop, -0.52f};
// The player's way round the table's end, to where she catches the man.
constexpr Vec3 kWayRound[] = {{-1.12f, 0, 0.3f}, {-1.12f, 0, -0.7f}, {-0.42f, 0, -1}};
// Sets only the pace of the steps in the walking clip. The body is moved by the tween in
// DirectGetaway, at about 0.67 a second, so the two need tuning together.
constexpr float kGetawaySpeed = 0.75f;
// From the sip to the last gulp of the drinking clip.
constexpr float kGulpSeconds = 0.8f;

// Sways and yawns until the pill strikes, and then snores on the table.
Clip NodOff() {
    using namespace clips;
    const Pose woozy = Pose().Face({.blink = 0.6f, .open = 0.3f, .tongue = 0.4f});
    const Hand flopped{{0.3f, kTableTop + 0.04f, 0.42f}, {-0.3f, 0, 1}, kDown, 0.3f, 50, With::Floor};
    const Pose slumped =
        Pose().HipsAt({0, -0.1f, -0.03f}).Hips(25).Back(30).Head(-45, 0, 35).Hands(flopped).Face(kAsleep);
    // The head is down after 1.75 seconds (0.4 and three times 0.45). Loop comes after that, so
    // only the snoring repeats and the sleeper never sits up to sway again.
    return Keys(woozy)
        .To(0.4f, woozy.Back(4, 0, 10).Head(10, 0, 16))
        .To(0.45f, woozy.Back(0, 0, -10).Head(-10, 0, -16))
        .To(0.45f, Pose().Back(-9).Head(-16).Right(kOverMouth).Face({.blink = 1, .open = 1}))
        .To(0.45f, slumped, Pace::Strike)
        .Loop()
        .To(0.8f, slumped.Mouth(0.8f))
        .Repeat(0.8f);
}

Clip SetCupDown() {
    using namespace clips;
    const Hand holding{{0.2f, 1.1f, 0.27f}, {-0.25f, 0.1f, 1}, kIn, 0.62f};
    const Hand onTable{{0.22f, kTableTop + 0.13f, 0.3f}, {-0.1f, 0, 1}, kIn, 0.62f, 0, With::Floor};
    const Pose refreshed = Pose().Face(kPleased);
    // "release" comes at 0.3 seconds, when the hand has reached the table. The hold of 0.15 that
    // follows keeps the hand there while LetGoAfterDrink settles the cup, which takes 0.1.
    return Keys(refreshed.Right(holding))
        .To(0.3f, refreshed.Back(6).Head(12).Right(onTable))
        .Event("release")
        .Hold(0.15f)
        .To(0.35f, refreshed)
        .Rest();
}

// The names are keys that other code looks up, so their spelling must stay exactly as it is:
// BuildMan tests for "caried", and DirectGetaway for "Run", "Catch" and "Asleep".
void AddStates(Animator& animator, Side cupHand) {
    animator.OnTrigger("PlayerIdle", clips::WithFace(clips::HandsOnHips(), clips::kSly))
        .OnTrigger("LeftIdle", clips::Idle())
        .OnTrigger("RightIdle", clips::WithFace(clips::Idle(), clips::kPleased))
        .OnTrigger("Drink", clips::Mirrored(clips::Drink()))
        .OnTrigger("drinkMirror", clips::Drink())
        .OnTrigger("disbelif", clips::Disbelief())
        .OnTrigger("diapproval", clips::Disapprove())
        .OnTrigger("React", clips::Surprised())
        .Then("Smitten", clips::Lovestruck())
        .OnTrigger("caried", clips::BeCarried())
        .OnTrigger("Run", clips::HappyRun(1.8f))
        .State("Catch", clips::Carry())
        .State("Getaway", clips::Walking(clips::Carry(), clips::Walk(kGetawaySpeed)))
        .State("Asleep", NodOff())
        .State("SetCupDown", cupHand == Side::Right ? SetCupDown() : clips::Mirrored(SetCupDown()));
    // The order to sleep comes before the drink, and must wait for it.
    for (const char* drink : {"Drink", "drinkMirror"}) {
        // The exit time of 1 holds the drink until its clip has ended, and only then does "Sleep"
        // matter: 1 leads to the slump and 0 to putting the cup down. Any other value would match
        // neither transition.
        animator.Transition(
            {.from = drink, .to = "Asleep", .when = {Condition::Equals("Sleep", 1)}, .exitTime = 1});
        animator.Transition(
            {.from = drink, .to = "SetCupDown", .when = {Condition::Equals("Sleep", 0)}, .exitTime = 1});
    }
}

// Returns the cup, which is hidden. Its parent is the place of a cup in that hand. The gulps that follow the
// first sip empty it.
Object& AddHeldCup(const art::Person& person, Side side) {
    const PartyCupModel held = PartyCup(art::Hold(person, side, person.root->Create("CupInHand"), kCupGrip));
    Object& cup = held.cup;
    // The parent is shifted and not the cup, because AddVisuals hands out the parent as the place
    // of a cup in this hand, and the correction has to come with it.
    cup.Parent()->SetLocalPosition(cup.Parent()->LocalPosition() + Vec3(0, -0.045f, 0));
    cup.SetActive(false);
    person.animator->onClipEvent.Add(cup, [&drink = held.drink](const std::string& event) {
        if (event == "sip") DrinkUp(drink, kGulpSeconds);
    });
    return cup;
}

// Whoever stays awake stands the cup on the table; the sleeper's tumbles across it.
void LetGoAfterDrink(Object& cup, const art::Person& person) {
    // The person's holder, which stays put while the body moves. A cup parented to it no longer
    // follows the hand.
    Object& place = *person.root->Parent();
    person.animator->onClipEvent.Add(cup, [&](const std::string& event) {
        if (event != "release") return;
        cup.SetParent(place);
        // Only the height is corrected, so the cup lands right below the point where the hand let
        // go of it. The turn to the place's rotation stands it upright.
        TweenMove(cup, Axis::Y, kTableTop, 0.1f);
        TweenRotateTo(cup, place.Rotation(), 0.1f);
    });
    EachFrame(place, [&] {
        // The slump raises no "release", so the state is polled. Once the cup has been handed to
        // the place it is no longer within the body, which keeps this from starting over every
        // frame.
        if (!person.animator->IsIn("Asleep") || !cup.IsWithin(*person.root)) return;
        // Relative to the place, which stands at z = 0.5 and faces 180, so 0.95 ahead comes to
        // -0.45 in the world.
        constexpr Vec3 kOnItsSide{-0.12f, kTableTop + 0.06f, 0.95f};
        cup.SetParent(place);
        TweenLocalMove(cup, kOnItsSide, 0.8f).Ease(Ease::OutBounce);
        TweenLocalRotate(cup, {0, 30, -82}, 0.4f);
    });
}

// `cupHand` drinks, and the other hand is for holding hands.
Visuals& AddVisuals(const art::Person& person, Side cupHand) {
    Object& root = *person.root;
    auto& visuals = root.Add<Visuals>();
    visuals.animator = person.animator;
    AddStates(*person.animator, cupHand);
    visuals.fullBodyBiped = root.Add<FullBodyIk>();
    visuals.bipedIK = root.Add<LimbIk>();
    // kToPillow is an offset in the world, but the body faces 180, so the sign of z flips: -0.52
    // in the world is 0.52 ahead of the sleeper.
    visuals.bipedIK->spine.target = root.Create("Pillow", {0, kTableTop + 0.3f, -kToPillow.z});
    visuals.interactionSystem = root.Add<HandInteractions>();
    visuals.poserL = root.Add<HandPoser>();
    visuals.poserL->side = Side::Left;
    visuals.poserR = root.Add<HandPoser>();
    // The poser for the hand without the cup, which is the one left free for holding hands.
    visuals.handPoser = cupHand == Side::Left ? visuals.poserR : visuals.poserL;

    Object& cup = AddHeldCup(person, cupHand);
    // There is only one cup per person, so all three fields refer to it whichever hand drinks.
    visuals.playerCup = visuals.LeftCup = visuals.RightCup = cup;
    visuals.cupPos = visuals.cupPosF = cup.Parent();
    LetGoAfterDrink(cup, person);
    visuals.carryPos = root.Create("Arms");
    visuals.evil = fx::Reaction(*person.head, "😈");
    visuals.omg = fx::Reaction(*person.head, "😴");
    return visuals;
}

void BuildMan(Object& holder) {
    Visuals& man =
        AddVisuals(art::Man(holder, {.look = looks::Boyfriend().Recolored(0xff9028)}), Side::Right);
    // While he is carried, his inner hand rests on his thigh.
    man.bipedIK->leftHand.target = man.GetObject().Create("Thigh", {-0.1f, 1.12f, 0.38f});
    // Set every frame in both directions, so the hand lets go of the thigh by itself as soon as he
    // is no longer in "caried".
    EachFrame(holder,
              [&man] { man.bipedIK->leftHand.positionWeight = man.animator->IsIn("caried") ? 1 : 0; });
}

// The two women draw from different wardrobes, so that they never look alike.
void BuildWoman(Object& holder, bool isPlayer) {
    const art::Look look = isPlayer ? looks::Heroine() : looks::Wife();
    // Both outfits and both hairstyles are made at once, and the lists go to `visuals`, where one
    // of each can be chosen later.
    const art::Person& woman = art::Woman(
        holder, {.wardrobe = {look, look.Recolored(isPlayer ? 0xff5aa8 : 0x30b060)},
                 .hairstyles = {look, look.WithHair(isPlayer ? Hair::Bob : Hair::Bun, look.hairColor)},
                 .seated = true});
    Visuals& visuals = AddVisuals(woman, Side::Left);
    visuals.isWoman = true;
    visuals.hairs = woman.hairstyles;
    visuals.tops = woman.outfits;
    visuals.you = art::YouMarker(*woman.head, {0, 0.28f, 0});

    Object& arrow = art::NameTag(*woman.head, "Her cup 💤", art::Tone::Purple, {0, 0.28f, 0}).root;
    // The child's inverse scale cancels the arrow's own, so the tag shows at its normal size while
    // the arrow itself rests at kArrowScale.
    arrow.Child(0).SetLocalScale(1 / Visuals::kArrowScale);
    arrow.SetLocalScale(Visuals::kArrowScale);
    // The tag marks the other woman's cup, so it stays off for the player.
    arrow.SetActive(!isPlayer);
    visuals.arrow = arrow;
}

// Runs round the table, opens her arms, and makes off once the man has landed in them.
void RunRoundTable(Visuals& player) {
    Object& body = player.GetObject();
    const Sequence run(player);
    // The whole run is laid out before the body moves, so the start of each leg has to be tracked
    // here; body.Position() would give the first start for every leg.
    Vec3 from = body.Position();
    run.AppendInterval(0.3f);
    for (const Vec3& to : kWayRound) {
        // Dividing by 1.5 gives every leg the same speed: the second, which is 1 long, takes 0.67
        // seconds. Linear easing keeps her from slowing down at each corner.
        run.Append(TweenMove(body, to, glm::distance(from, to) / 1.5f).Ease(Ease::Linear))
            .Join(TweenRotateTo(body, LookRotation(to - from), 0.25f));
        from = to;
    }
    // "Catch" starts only at the end of the path. DirectGetaway waits for that state before it
    // looks for the man in her arms.
    run.AppendCallback([&player] { player.animator->Play("Catch"); })
        .Append(TweenRotate(body, {0, 172, 0}, 0.3f));
}

void DirectGetaway(const Charakters& cast) {
    EachFrame(cast.GetObject(), [&cast, hasSetOff = false]() mutable {
        Visuals& player = *cast.PlayerVisual;
        // The order of the test matters: the flag is exchanged only when she is in "Run". The
        // other way round, the first frame would use it up and she would never set off.
        if (player.animator->IsIn("Run") && !std::exchange(hasSetOff, true)) RunRoundTable(player);
        // He counts as caught once his body is parented below her "Arms". Playing "Getaway" ends
        // "Catch", so the walk and the effect start a single time.
        if (player.animator->IsIn("Catch") && cast.LeftVisual->GetObject().IsWithin(*player.carryPos)) {
            player.animator->Play("Getaway");
            TweenMove(player.GetObject(), {0.05f, 0, -1}, 1.5f).Relative().Ease(Ease::Linear);
            FxController::current->PlayCuteSoul();
        }
        // The marker goes for good once she sets off, but it hides only for as long as she sleeps.
        player.you->SetActive(!hasSetOff && !player.animator->IsIn("Asleep"));
    });
}

// A pillow springs up just in time, and snores rise from it.
ParticleSystem& AddNapSpot(Object& parent, const Object& place) {
    // Adds a world offset to the place's position: for the player's place at x = -0.62 and z = 0.5
    // the spot is on the table at z = -0.02.
    Object& spot = parent.Create("NapSpot", place.Position() + kToPillow);
    Object& pillow = spot.Create("Pillow");
    art::Cushion(pillow, {.at = {0, 0.05f, -0.22f}, .scale = 1.15f, .pitch = 90}, 0xfff6ff);
    pillow.SetActive(false);
    ParticleSystem& snores = fx::Sleep(spot, {.at = {-0.1f, 0.35f, 0}, .scale = 1.2f});
    EachFrame(spot, [&pillow, &snores] {
        // An active pillow means that it has already sprung up. Without that test the tween would
        // restart from 0.1 on every frame of snoring.
        if (pillow.IsActive() || !snores.IsPlaying()) return;
        pillow.SetActive(true);
        pillow.SetLocalScale(0.1f);
        TweenScale(pillow, 1, 0.3f).Ease(Ease::OutBack);
    });
    return snores;
}

void AddEffects(Scene& scene, const Charakters& cast) {
    auto& effects = scene.Create("Effects").Add<FxController>();
    effects.playerSleep = AddNapSpot(effects.GetObject(), *cast.playerPos);
    effects.leftSleep = AddNapSpot(effects.GetObject(), *cast.lefPos);
    effects.rightSleep = AddNapSpot(effects.GetObject(), *cast.rightPos);
    // The burst waits at 1.6 above the last point of the run, where the player catches the man.
    effects.cuteSoul = fx::HeartBurst(effects.GetObject(), {.at = kWayRound[2] + Vec3(0, 1.6f, 0)});
}

}  // namespace

Charakters& AddCast(Scene& scene) {
    auto& cast = scene.Create("Charakters").Add<Charakters>();
    const auto place = [&scene](const char* name, float x) -> Object& {
        return art::Group(scene, name, {.at = {x, 0, kRowZ}, .facing = 180});
    };
    // The places have to be set before AddEffects, which reads their positions, and before any
    // builder runs.
    cast.playerPos = place("PlayerPlace", -kSpacing);
    cast.lefPos = place("LeftPlace", 0.03f);
    cast.rightPos = place("RightPlace", kSpacing);
    cast.playerTurnPos = art::Group(scene, "PlayerTurn", {.facing = -112});
    // The same builder serves both women and tells the player by the holder's position below
    // playerPos. It captures `cast` by reference and checks this when it is called, not here.
    cast.Visuals = {{"Man", BuildMan}, {"Woman", [&cast](Object& holder) {
                                            BuildWoman(holder, holder.IsWithin(*cast.playerPos));
                                        }}};

    cast.holdingHands = AddHeldHands(scene);
    cast.holdingHands->meetingPoint = scene.Create("OnTheTable", {0.33f, kTableTop + 0.08f, 0.24f});
    // The meeting point is set in advance, but the hands stay apart until this is enabled.
    cast.holdingHands->SetEnabled(false);
    AddEffects(scene, cast);
    DirectGetaway(cast);
    return cast;
}

}  // namespace content::cup_mix
