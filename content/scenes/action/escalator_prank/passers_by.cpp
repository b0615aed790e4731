/*
 * Puts three parties on the down flight, in the order in which they meet the player: the couple,
 * the VIP and the single man. Each is cast under a carrier that the flight moves, given
 * animations, a tag and a rule component, and recorded in `humans`. Each man rests a hand on the
 * middle rail, and the player's touch on it sets off her turn and whatever others have hooked to
 * `onArrived`. The leaps end at one spot on her ride, which each man's kiss shares. The VIP's
 * party starts switched off.
 */
#include <algorithm>

#include "content/scenes/action/escalator_prank/cast.h"
#include "content/scenes/rigs.h"
#include "engine/animation/humanoid.h"
#include "engine/physics/collider.h"
#include "engine/physics/rag_doll.h"

namespace content::escalator_prank {
namespace {

constexpr float kCoupleStep = 8;
constexpr float kVipStep = 13;
constexpr float kTargetStep = 18;
// 90 would face straight across to her side; the rest turns him slightly down the slope.
constexpr float kFacingPlayer = 100;
// From the wife's first shout to the moment at which she swings, so that the blow lands as he goes limp.
constexpr float kRantSeconds = 3.05f;

// Where a man lands on the player's step, and from where on the down flight he may leap.
struct Spots {
    // `kiss` is a child of the ride and moves up with her. `runUp` belongs to the scene and is
    // placed anew on each frame.
    Object& kiss;
    Object& runUp;
};

Spots AddSpots(Scene& scene, Escalator& down, Object& ride) {
    // An empty rider that starts on step 0, so its position tells how far the flight has moved.
    Object& firstStep = scene.Create("FirstStep");
    down.riders.emplace_back(firstStep);
    Object& runUp = art::Group(scene, "RunUpSpot", {.facing = kFacingPlayer + 20});
    // It keeps to whichever step is level with hers.
    EachFrame(firstStep, [&] {
        // Rounded so that the spot stays on a real step: if the ride is 6.4 step lengths past the
        // first step, it is step 6. The spot therefore hops from step to step as the flights pass.
        const float step = std::round((ride.Position().z - firstStep.Position().z) / kStep.z);
        runUp.SetPosition(firstStep.Position() + OnStep(-0.5f, step));
    });
    return {art::Group(ride, "KissSpot", {.at = {kLandingLane, 0, 0}, .facing = kFacingPlayer}), runUp};
}

// The carrier stands on the middle line of its step, so the people in it are placed by their
// distance from the middle rail.
Object& AddRiders(Scene& scene, Escalator& down, std::string name, float step) {
    Object& riders = scene.Create(std::move(name), OnStep(0, step));
    down.riders.emplace_back(riders);
    return riders;
}

void Tag(const art::Person& person, const char* tag) {
    // A 5 cm ball at waist height on his centre line, so a zone notices his middle and not an
    // outstretched arm. It hangs on his root and stays with him when he leaves the flight.
    Object& marker = person.root->Create("Marker", {0, 1, 0});
    marker.tag = tag;
    marker.Add<SphereCollider>(0.05f).isTrigger = true;
}

// Lays a left hand on the middle rail, for the player's to land on.
InteractionObject& RestOnRail(Object& riders, Goal& hand, rules::Player& player) {
    // Half a step down the slope, which is in front of him, as he rides facing down.
    constexpr float kStepsAhead = -0.5f;
    Object& rest = riders.Create("OnTheRail", OnStep(-0.02f, kStepsAhead) + kUp * (kRailHeight + 0.03f));
    rest.SetLocalRotation(PalmFacing(Vec3{0.1f, 0, 0} - kStep, -kUp));
    hand.target = rest;
    hand.SetWeights(1);

    // 4.5 cm above his hand, so that hers comes to lie on it and not inside it.
    auto& touch = riders.Create("Touch", rest.LocalPosition() + kUp * 0.045f).Add<InteractionObject>();
    touch.GetObject().SetLocalRotation(PalmFacing(-kRight, -kUp));
    touch.grip = touch.GetObject();
    touch.curl = 0.2f;
    // 0.3 s for each phase, 0.9 s in all.
    touch.reachSeconds = touch.holdSeconds = touch.releaseSeconds = 0.3f;
    touch.onArrived.Add(player, &rules::Player::Turn);
    touch.onArrived.Add(player, [&player] {
        // She turns at once, waits 0.75 s and then slides from 0.42 to 0.98, so the step has room
        // 1.25 s after the touch.
        TweenLocalMove(player.GetObject(), Axis::X, kFlirtLane, 0.5f).Delay(0.75f).Ease(Ease::InOutSine);
    });
    return touch;
}

// Fits a rule component with the fields `animator`, `lookAtIK` and `fullBodyBipedIK`. The VIP's
// has other fields and is set up by hand.
template <class Role>
Role& AddRole(const art::Person& person) {
    auto& role = person.root->Add<Role>();
    role.animator = person.animator;
    role.lookAtIK = person.root->Add<LookAtIk>();
    role.fullBodyBipedIK = person.root->Add<FullBodyIk>();
    return role;
}

// The rules fill in the other partner.
KissingRig& AddHalfOfKiss(Scene& scene, KissingRig::Partner KissingRig::*partner, FullBodyIk& body) {
    // The pointer to member says which of the two partners this body becomes.
    auto& rig = scene.Create("Kiss").Add<KissingRig>();
    (rig.*partner).body = body;
    // It must start disabled: the close-up takes the husband's rig being enabled as the sign that
    // his kiss has begun.
    rig.SetEnabled(false);
    return rig;
}

Object& Veil(Object& head) {
    const auto drape = [](float u, float v) {
        // From 100 to 260 degrees, which wraps the back of the head and leaves the face free.
        const float angle = glm::radians(100 + 160 * u);
        // 0.34 at the hem, where v is 0, and 0.14 at the top. The ripple of 0.015 fades out on the
        // way up.
        const float radius = 0.34f - 0.2f * v * v + 0.015f * std::sin(u * 30) * (1 - v);
        return Vec3{radius * std::sin(angle), 0.74f * v - 0.5f, radius * std::cos(angle) - 0.05f};
    };
    art::Shape veil;
    // A sheet without thickness, so both of its faces have to be drawn.
    veil.Loft(20, 6, drape, 0xfff4fa).TwoSided();
    veil.Ball(0.035f, 0xff9ab8).At(0.15f, 0.2f, 0).Around(12);
    Object& object = art::Place(head, "Veil", veil);
    // Off until something switches it on through `humans.duvak`.
    object.SetActive(false);
    return object;
}

void CastHusband(Scene& scene, Object& couple, const Spots& spots, rules::HumanController& humans) {
    const art::Person& person =
        art::Man(couple, {.at = {-kLane, 0, 0}, .facing = 180, .wardrobe = {HusbandLook(0), HusbandLook(1)}});
    person.animator->OnTrigger("Walk", clips::Walk())
        .OnTrigger("Scared", clips::Scared())
        .OnTrigger("Try", "Rumming", clips::FirstSeconds(1.2f, clips::Lovestruck()))
        .OnTrigger("target", "Jump", clips::Lasting(0.6f, clips::Jump()));
    Tag(person, "Enemy");
    VaultTheRail(person);
    AddRagDoll(*person.humanoid);

    auto& man = AddRole<rules::Man>(person);
    man.ragdollConntroller = person.root->Add<MiniGames::PostIt::RagdollConntroller>();
    man.ragdollConntroller->anim = person.animator;
    // He turns and lands at the same spot. It hangs on the ride, so it is right wherever she has
    // got to by then.
    man.turnPos = man.jumpPos = spots.kiss;
    // On the ground before the flight. He and his wife stand 0.88 m apart there, facing each
    // other.
    man.getDownPos = art::Group(scene, "HisSpot", {.at = {-kLane, 0, -1.5f}, .facing = -90});
    man.kissingRig = humans.kissingRig = AddHalfOfKiss(scene, &KissingRig::partner1, *man.fullBodyBipedIK);
    humans.man = man;
    humans.manMeshes = person.outfits;
    humans.enemyHead = person.head;
    humans.enemyHand = RestOnRail(couple, man.fullBodyBipedIK->leftHand, *humans.player);
}

void CastWife(Scene& scene, Object& couple, rules::HumanController& humans) {
    art::Look bride = looks::Bride();
    // The veil is an object of its own, so that it can be switched apart from the dress.
    bride.headwear = art::Headwear::None;
    const art::Person& person =
        art::Woman(couple, {.at = {-1.1f, 0, 0}, .facing = 180, .wardrobe = {bride, looks::Wife()}});
    person.animator->OnTrigger("Walk", clips::Walk())
        .OnTrigger("Yell", clips::Yell())
        .OnTrigger("Angry", clips::Lasting(kRantSeconds, clips::FirstSeconds(kRantSeconds, clips::Yell())))
        .Then("Slap", clips::Slap())
        .Then("Cry", clips::Cry())
        .Transition(
            {.from = "Angry", .to = "Cry", .when = {Condition::Equals("target", 1)}, .exitTime = 0.6f});

    auto& woman = AddRole<rules::Woman>(person);
    woman.getDownPos = art::Group(scene, "HerSpot", {.at = {-1.3f, 0, -1.5f}, .facing = 90});
    humans.woman = woman;
    humans.wifeMeshes = person.outfits;
    humans.womanHead = person.head;
    humans.duvak = Veil(*person.head);
}

HandPoser& AddGrip(Object& person, Side side, Object& handTarget) {
    auto& poser = person.Add<HandPoser>();
    poser.side = side;
    poser.poseRoot = handTarget;
    return poser;
}

void CastCouple(Scene& scene, Object& couple, const Spots& spots, rules::HumanController& humans) {
    // Both must be cast before their hands are joined, because this creates the bodies' IK.
    CastHusband(scene, couple, spots, humans);
    CastWife(scene, couple, humans);
    Object& man = humans.man->GetObject();
    Object& wife = humans.woman->GetObject();
    // One object in the scene, outside the flight, that both share.
    humans.man->game = humans.woman->game = scene.Create("OnFoot");

    auto& hands = AddHeldHands(couple);
    hands.Join(*humans.man->fullBodyBipedIK, *humans.woman->fullBodyBipedIK);
    humans.holdingHands = hands;
    // Facing down the slope he has the rail on his left and his wife on his right, so his right
    // hand takes her left.
    humans.manHandPoser = AddGrip(man, Side::Right, hands.RightHandTarget());
    humans.womanHandPoser = AddGrip(wife, Side::Left, hands.LeftHandTarget());

    humans.enemyHand->onArrived.Add(wife, [&wife] {
        rules::LevelController& level = *rules::LevelController::current;
        level.EnemyTouch();
        // Just after the level has gone back to the view of the ride.
        level.After(0.75f, [&level] { level.EnemyAfterTocuhCam(); });
        // From 180 to 125, towards her husband and the rail, finished 0.9 s after the touch.
        TweenRotate(wife, {0, 125, 0}, 0.4f).Delay(0.5f);
    });
    // He leaves the rail behind when he walks off.
    EachFrame(man, [&man, &couple, &hand = humans.man->fullBodyBipedIK->leftHand] {
        if (!man.IsWithin(couple)) hand.target = nullptr;
    });
}

// If he is the wrong man he looks away from her, and she sees her mistake once she has finished flirting.
void DirectRefusal(rules::Target& target, rules::Player& player) {
    EachFrame(target.GetObject(), [&] {
        // Nothing happens unless he is declining, so an accepted touch leaves both animators
        // alone.
        if (!target.animator->IsIn("Decline")) return;
        float& gaze = target.lookAtIK->positionWeight;
        // From full weight this takes a third of a second, and it stops at 0.
        gaze = std::max(0.0f, gaze - 3 * Time::Delta());
        if (player.animator->IsIn("Banana") && player.animator->NormalizedTime() > 1)
            player.animator->SetTrigger("oops");
    });
}

void CastTarget(Scene& scene, Object& riders, const Spots& spots, rules::HumanController& humans) {
    const art::Person& person = art::Man(riders, {.at = {-kLane, 0, 0}, .facing = 180, .look = TargetLook()});
    person.animator->OnTrigger("Suprised", "Turn", clips::Lasting(0.7f, clips::Surprised()))
        .State("Jumping", clips::FirstSeconds(0.5f, clips::Lovestruck()))
        .Transition({.from = "Turn", .to = "Jumping", .when = {Condition::Equals("target", 1)}})
        .State("Leap", clips::Jump())
        .Transition({.from = "Jumping", .to = "Leap", .exitTime = 1.15f})
        .State("Decline", clips::Disapprove())
        .Transition({.from = "Turn", .to = "Decline", .exitTime = 1.3f});
    person.face->MapBlendShape(0, {.surprised = 0.6f})
        .MapBlendShape(10, {.surprised = 0.4f})
        .MapBlendShape(11, {.open = 0.4f})
        .MapBlendShape(2, {.smile = 0.5f})
        .MapBlendShape(3, {.smile = 0.3f})
        .MapBlendShape(4, {.blink = 0.3f});
    Tag(person, "Target");
    VaultTheRail(person);

    auto& target = AddRole<rules::Target>(person);
    target.humanController = humans;
    target.skinnedMeshRenderer = person.skin;
    target.targetObj = person.root;
    // Unlike the other two men he first takes up a place on his own flight, level with her, and
    // leaps from there.
    target.turnPos = spots.runUp;
    target.jumEndPos = spots.kiss;
    target.kissingRig = humans.kissingRigT =
        AddHalfOfKiss(scene, &KissingRig::partner2, *target.fullBodyBipedIK);
    humans.target = target;
    humans.targetHead = person.head;
    humans.targetHand = RestOnRail(riders, target.fullBodyBipedIK->leftHand, *humans.player);
    DirectRefusal(target, *humans.player);
}

void CastVip(Scene& scene, Object& riders, const Spots& spots, rules::HumanController& humans) {
    const art::Person& person = art::Man(riders, {.at = {-kLane, 0, 0}, .facing = 180, .look = VipLook()});
    person.animator->OnTrigger("Suprised", "Turn", clips::Lasting(0.7f, clips::Surprised()))
        .State("Hop", clips::Lasting(0.6f, clips::Jump()))
        .Transition({.from = "Turn", .to = "Hop", .exitTime = 1});
    Tag(person, "Vip");
    VaultTheRail(person);
    fx::Playing(fx::Sparkle(*person.head));

    art::Shape crown;
    crown.Cylinder(0.11f, 0.06f, art::paint::kGold).Glossy();
    crown.Cone(0.035f, 0, 0.1f, art::paint::kGold).At(0.085f, 0.05f, 0).Glossy().Around(6);
    // The component sits on the carrier and not on the man, who is its `child`.
    auto& vip = riders.Add<rules::Vip>();
    vip.animator = person.animator;
    vip.child = person.root;
    vip.turnPos = spots.kiss;
    vip.shine = art::Place(*person.head, "Crown", crown, {.at = {0, 0.23f, 0}});
    vip.shinepOS = art::Group(riders, "CrownTurned", {.facing = 300});
    // Set to the side of his head, so that it does not cover the crown.
    vip.canvas = art::NameTag(*person.head, "VIP", art::Tone::Gold, {0.55f, -0.3f, 0}).root;
    vip.canvaspOS = riders;
    vip.kissingRig = humans.kissingRigV =
        AddHalfOfKiss(scene, &KissingRig::partner1, person.root->Add<FullBodyIk>());
    vip.bipedIK = person.root->Add<LimbIk>();
    humans.vipp = vip;
    humans.vipObj = riders;
    humans.vipHead = person.head;
    humans.vipHand = RestOnRail(riders, vip.bipedIK->leftHand, *humans.player);
    // This has to follow `RestOnRail`, which sets the hand's weights to 1. The hand keeps its
    // place on the rail but no longer takes on its rotation.
    vip.bipedIK->leftHand.rotationWeight = 0;
    // Done last, once everything hangs on the carrier, so the man, his crown and his tag are
    // switched on together through `vipObj`.
    riders.SetActive(false);
}

}  // namespace

void CastPassersBy(Scene& scene, Escalator& down, rules::HumanController& humans) {
    // The player must already be on her ride, since the kiss spot is attached to her parent.
    const Spots spots = AddSpots(scene, down, *humans.player->GetObject().Parent());
    CastCouple(scene, AddRiders(scene, down, "Couple", kCoupleStep), spots, humans);
    CastVip(scene, AddRiders(scene, down, "Vip", kVipStep), spots, humans);
    CastTarget(scene, AddRiders(scene, down, "Single", kTargetStep), spots, humans);
}

}  // namespace content::escalator_prank
