/*
 * Builds the two seats of the scene: a man with an ice cream, and a woman with a spoon. BuildMan
 * and BuildWoman both hand their person to AddVisuals, which hangs every prop, effect and IK
 * component on the person and fills one Visuals with references to them. Gaze and hand targets are
 * made under the seat instead, by AddTargets. Each builder then moves the shared targets to suit
 * its person and writes the animator's states. Those states answer to triggers and integers by
 * name, so the strings here must match the ones the game sets.
 */
#include "content/scenes/pranks/blind_lick/cast.h"

#include "content/art/clips/stock.h"
#include "content/scenes/stage.h"
#include "game/minigames/pranks/blindlick/spawner.h"

namespace content::blind_lick {
namespace {

using namespace MiniGames::BlindLick;
using art::Shape;

// One fade for getting up, sitting down and the losing reactions, so that these changes of height
// take equally long.
constexpr float kRiseSeconds = 0.4f;
constexpr clips::Hand kHolding{{0.24f, 1.08f, 0.27f}, {0, 0.1f, 1}, clips::kIn, 0.62f};

// --- Props.

// Joke-shop sunglasses with a moustache attached and the price tag still on.
Object& Disguise(Object& head) {
    constexpr art::Paint kFrame = 0xffd030;
    Shape shape;
    // Each lens is made once at x = 0.074 and mirrored to the other eye; the ring below shares its
    // centre, so move both together.
    shape.Ball({0.07f, 0.06f, 0.014f}, 0x2a1848).At(0.074f, 0, 0.178f).MirrorX().Glossy(0.9f);
    shape.Ring(0.068f, 0.011f, kFrame).Turned(90, 0, 0).Scaled({1, 0.88f, 1}).At(0.074f, 0, 0.178f).MirrorX();
    shape.Rod({0.14f, 0.015f, 0.175f}, {0.18f, 0.015f, 0.02f}, 0.008f, kFrame).MirrorX();
    shape
        .Tube({{0, -0.078f, 0.182f, 0.008f},
               {0.035f, -0.086f, 0.178f, 0.015f},
               {0.075f, -0.092f, 0.162f, 0.01f},
               {0.105f, -0.072f, 0.155f, 0}},
              0x4a2a24)
        .MirrorX();
    // The string and the tag are not mirrored, so they hang on one side only. The string ends at y
    // = -0.07, where the top edge of the tag begins.
    shape.Rod({0.145f, 0, 0.18f}, {0.16f, -0.07f, 0.18f}, 0.003f, art::paint::kWhite);
    shape.Box({0.045f, 0.065f, 0.006f}, art::paint::kWhite, 0.003f).Turned(0, 0, 14).At(0.168f, -0.1f, 0.18f);
    return art::Place(head, "Disguise", shape);
}

// An outsize candy cane. Its origin is where the hand grips it.
Object& CandyCane(Object& parent) {
    constexpr art::Paint kRed = 0xf03a4e;
    Shape shape;
    // The stick runs along y, 0.72 below the grip and 0.2 above it, and the last points bend
    // towards +x into the hook.
    shape.Tube({{0, -0.72f, 0, 0.018f},
                {0, -0.3f, 0, 0.018f},
                {0, 0.08f, 0, 0.018f},
                {0.02f, 0.17f, 0, 0.018f},
                {0.08f, 0.2f, 0, 0.018f},
                {0.13f, 0.16f, 0, 0.018f},
                {0.14f, 0.1f, 0, 0}},
               art::paint::kWhite);
    // The bands are slightly thicker than the stick, 0.021 against 0.018, or the white would hide
    // them. They climb in steps of 0.1 along its straight part.
    shape.Cylinder(0.021f, 0.045f, kRed, 0).Sides(8).At(0, -0.72f, 0).Repeat(9, {0, 0.1f, 0});
    shape.Ball(0.023f, kRed).Sides(8).At(0.08f, 0.2f, 0);
    return art::Place(parent, "Cane", shape);
}

// The origin is the bottom of the handle. The bowl is centred at 0.2 and reaches down past the
// handle's end at 0.17, so no gap shows.
Object& Spoon(Object& parent) {
    Shape shape;
    shape.Rod({0, 0, 0}, {0, 0.17f, 0}, 0.008f, 0x58c4ff);
    shape.Ball({0.012f, 0.045f, 0.032f}, 0x58c4ff).At(0, 0.2f, 0).Glossy();
    return art::Place(parent, "Spoon", shape);
}

// Lies open on the left palm.
Object& OpenBook(Object& palm) {
    // Only the half at positive x is modelled. Tilting it before mirroring makes both halves slope
    // from the spine at x = 0, as an open book does.
    Shape half;
    half.Box({0.17f, 0.012f, 0.24f}, 0xf0483c, 0.004f).At(0.085f, 0, 0);
    // The pages lie on the -y side, away from the palm, and the gold plate on the +y side, outside
    // the cover.
    half.Box({0.155f, 0.022f, 0.22f}, art::paint::kCream, 0.004f).At(0.08f, -0.015f, 0);
    half.Box({0.1f, 0.004f, 0.045f}, art::paint::kGold, 0).At(0.085f, 0.007f, 0.05f);
    return art::Place(palm, "Book", Shape().Add(half).Turned(0, 0, -16).MirrorX(),
                      {.at = {0, -0.03f, 0.06f}});
}

// Three nested objects share the work: the outer group is switched on and off, "Length" is scaled
// to stretch the tongue, and the tip flicks by itself. Keeping them apart lets the flick and the
// stretch run together without overwriting each other's transform.
Toungue& AddTongue(const art::Person& person) {
    auto& tongue = person.root->Add<Toungue>();
    tongue.tongueObj = art::Group(person.humanoid->Lips(), "Tongue", {.at = {0, -0.012f, -0.035f}});
    tongue.tongue = art::Group(*tongue.tongueObj, "Length", {.scale = 0});
    // The ball is centred at 0.09 and its half length is 0.2 * 0.58 = 0.116, so the tip ends at
    // about 0.206, close to kTongueLength. Its rear end sits slightly behind the group's origin.
    const Shape shape =
        Shape().Ball({0.042f, 0.03f, kTongueLength * 0.58f}, 0xff5c88).At(0, 0, 0.09f).Glossy().Glowing(0.5f);
    Object& tip = art::Place(*tongue.tongue, "Tip", shape);

    // The first and last keys are equal, so the loop of 0.44 seconds closes without a jump.
    const PropertyTrack flick{PropertyTrack::Property::Rotation,
                              {{0, {12, 0, 0}}, {0.22f, {-14, 0, 0}}, {0.44f, {12, 0, 0}}}};
    tongue.animator = tip.Add<Animator>();
    tongue.animator->Start("In", {}).OnTrigger("open", {.length = 0.44f, .loopStart = 0, .tracks = {flick}});
    return tongue;
}

// --- Clips.

Clip ActingInnocent(float lean) {
    // The pose is a function of `lean`, and BuildWoman blends between the clips for 0 and 1. At 0
    // she sits almost upright with pursed lips; at 1 her back is at (16, -12, 6), with a smile and
    // an open mouth. Both ends have the same key times, which keeps the blend in step.
    const clips::Hand onCane{{0.31f, 0.73f, 0.3f}, clips::kAhead, clips::kIn, 0.8f, 0, clips::With::Floor};
    const clips::Pose pose = clips::Sitting()
                                 .Back(2 + 14 * lean, -12 * lean, 6 * lean)

                                 .Left(onCane)
                                 .Face({.smile = lean, .kiss = 0.7f * (1 - lean), .open = 0.8f * lean});
    return clips::Keys(pose.Head(-10, 8, 5)).To(0.8f, pose.Head(-12, 16, -5)).Repeat(0.8f);
}

// She glares past her partner, who sits to her right.
Clip Glaring() {
    const clips::Pose pose = clips::Sitting().Back(16, 12).Face({.angry = 0.6f}).Gaze(0.8f);
    return clips::Keys(pose.Head(-10, 36)).To(1, pose.Head(-8, 42, 5)).Repeat(1);
}

// `otherwise` is what "standuplose" means to someone who has not been told to yell or react.
void AddEndings(Animator& animator, const Clip& otherwise) {
    // Three reactions share one trigger and are told apart by the integers "react" and "yell".
    // "Laugh" can only be entered from "Idle2", while "Caught" and "Yell" name no state to come
    // from. The bare trigger at the end is the fallback.
    const auto standsUp = Condition::Trigger("standuplose");
    const auto reacts = Condition::Equals("react", 1);
    animator.State("Laugh", clips::Seated(clips::Laugh()))
        .Transition({.from = "Idle2", .to = "Laugh", .when = {standsUp, reacts}})
        .State("Caught", clips::Scared())
        .Transition({.to = "Caught", .when = {standsUp, reacts}})
        .State("Yell", clips::Yell())
        .Transition({.to = "Yell", .when = {standsUp, Condition::Equals("yell", 1)}, .fade = kRiseSeconds})
        .OnTrigger("standuplose", otherwise)
        .Fade(kRiseSeconds);
}

// --- People.

void AddTargets(Object& seat, Visuals& visuals) {
    // Positions are relative to the seat, which faces +z. These objects are children of the seat,
    // so they keep their places when the person walks off.
    visuals.lookPosWoman = seat.Create("Neighbour", {0.55f, 1.22f, 0.75f});
    visuals.lookPosBook = seat.Create("NeighboursBook", {-0.5f, 1.1f, 0.9f});
    visuals.lookPosLick = seat.Create("StandingNeighbour", {0.6f, 1.5f, 1.2f});
    // The gaze target is an object of its own that merely starts at the book's point, so moving it
    // leaves the three marks where they are.
    visuals.lookAtIK->target = visuals.lookPos = seat.Create("LookPos", visuals.lookPosBook->LocalPosition());

    visuals.standUpIkPos = seat.Create("StandingHand", {0.2f, 1.1f, 0.9f});
    // The limb IK and the poser share this one object, so moving the poser moves the hand. It gets
    // no position here; BuildMan and BuildWoman set one after AddVisuals returns.
    visuals.bipedIK->rightHand.target = visuals.rightHandPoser = seat.Create("RightHand");
    visuals.rightHandPoser->SetLocalRotation(PalmFacing(kForward, -kRight));
    Object& bookHand = seat.Create("LeftHand", {-0.05f, 0.86f, 0.4f});
    // The two directions must be at right angles to each other: 0.8 * 0.6 - 0.6 * 0.8 = 0.
    bookHand.SetLocalRotation(PalmFacing({0.1f, 0.8f, 0.6f}, {0, 0.6f, -0.8f}));
    visuals.bipedIK->leftHand.target = bookHand;
    visuals.bipedIK->spine.target = seat.Create("OverTheCone", {-0.1f, 1.5f, 0.78f});
}

// `heldItem` is built under the seat by the caller and moved into the right hand here. Both people
// get the full set of props, whichever of them they will use.
Visuals& AddVisuals(Object& seat, const art::Person& person, Object& heldItem) {
    Object& root = *person.root;
    auto& visuals = root.Add<Visuals>();
    visuals.animator = person.animator;
    visuals.clouth = person.outfits;
    visuals.skinnedMeshRenderers = person.renderers;
    visuals.fullBodyBipedIK = root.Add<FullBodyIk>();
    visuals.bipedIK = root.Add<LimbIk>();
    visuals.lookAtIK = root.Add<LookAtIk>();
    visuals.kissMouth = person.humanoid->Lips();
    // AddTargets writes through lookAtIK and bipedIK, so it has to follow the lines that add them.
    AddTargets(seat, visuals);
    person.face->MapBlendShape(Visuals::kAngryShape, {.angry = 1}, 1)
        .MapBlendShape(Visuals::kMouthShape, {.open = 1}, 1)
        .MapBlendShape(Visuals::kSurpriseShape, {.surprised = 0.8f}, 1);

    visuals.glass = Disguise(*person.head);
    visuals.blindStick = art::Hold(person, Side::Left, CandyCane(seat), 0);
    visuals.youText = art::YouMarker(*person.head, {0, 0.28f, 0});
    visuals.toungue = AddTongue(person);
    visuals.holdItemPlayer = art::Hold(person, Side::Right, heldItem);
    visuals.leftHoldItem = OpenBook(*person.leftHand);
    visuals.hearts = fx::Hearts(*person.head);
    visuals.dangerFx = fx::Danger(*person.head, {.at = {0.3f, -0.12f, 0}});
    visuals.lookArea = AddPinnedCanvas(*person.head, "LookArea", {0, 0.3f, 0});
    visuals.dangerAreaImg = art::WatchLamp(*visuals.lookArea, {.at = {0, 46}});
    // These props start hidden. The watch lamp needs no entry because it hangs in lookArea, and
    // the tongue is hidden by its outer group, which leaves its own scale alone.
    for (const Ref<Object>& prop :
         {visuals.glass, visuals.blindStick, visuals.youText, visuals.toungue->tongueObj,
          visuals.holdItemPlayer, visuals.leftHoldItem, visuals.lookArea})
        prop->SetActive(false);
    return visuals;
}

void BuildMan(Object& seat) {
    const art::Person& man = art::Man(seat, {.wardrobe = looks::Men(8)});
    Visuals& visuals = AddVisuals(seat, man, art::IceCream(seat, {.scale = 1.4f}));
    visuals.rightHandPoser->SetLocalPosition({0.24f, 0.86f, 0.42f});
    // The man's right hand follows its target at full weight from the start, and so does his gaze.
    // The woman's weights are not set by her builder.
    visuals.bipedIK->rightHand.SetWeights(1);
    visuals.lookAtIK->positionWeight = 1;

    // The seated clip is derived from the standing one, so the arm with the ice cream keeps its
    // pose when he gets up or sits down.
    const Clip standing = clips::Keys(clips::Pose().Right(kHolding).Face(clips::kPleased)).Rest();
    const Clip seated = clips::Seated(standing);
    // He starts in the same clip that "Idle" 1 plays, so setting the integer changes nothing to be
    // seen.
    man.animator->Start("Seated", seated).OnInteger("Idle", 1, seated);
    man.animator->OnTrigger("getUp", standing).Fade(kRiseSeconds).OnTrigger("sit", seated).Fade(kRiseSeconds);
    AddEndings(*man.animator, clips::Kiss());
}

void BuildWoman(Object& seat) {
    std::vector<art::Look> wardrobe = looks::Women();
    // Puts the usual heroine outfit first. The look that was first takes its place, so none is
    // lost or doubled and the number of looks stays the same. `at` throws if the index lies beyond
    // the wardrobe.
    std::swap(wardrobe.front(), wardrobe.at(Spawner::kUsualHeroineOutfit));
    const art::Person& woman = art::Woman(seat, {.wardrobe = std::move(wardrobe), .seated = true});
    Visuals& visuals = AddVisuals(seat, woman, Spoon(seat));
    visuals.rightHandPoser->SetLocalPosition({0.12f, 0.86f, 0.4f});
    // Replaces the starting point that AddTargets took from the book, so this must come after
    // AddVisuals.
    visuals.lookPos->SetLocalPosition({-0.1f, 0.98f, 0.6f});

    const clips::Pose feasting = clips::Pose().Hands(clips::kBehindBack).Head(-12).Face(clips::kOverjoyed);
    // The cane is in her left hand, hence the mirrored hold.
    const Clip withCane = clips::WithFace(clips::Mirrored(clips::Hold()), {.sad = 0.5f, .kiss = 0.7f});
    // One animator serves both women: "Idle" 0 is the innocent act, blended by kLeanParameter, and
    // 2 is the glare. "walk" lasts one second and then settles into "Sheepish", whereas "walknow"
    // has no state to follow it.
    woman.animator->Start("Seated", clips::Sit())
        .OnInteger("Idle", 0, ActingInnocent(0))
        .BlendToward(kLeanParameter, ActingInnocent(1))
        .OnInteger("Idle", 2, Glaring())
        .OnTrigger("angry", clips::Tantrum())
        .OnTrigger("vipStandUp", clips::Keys(feasting).Rest())
        .OnTrigger("walk", clips::FirstSeconds(1, clips::Walking(withCane)))
        .Then("Sheepish", withCane)
        .OnTrigger("walknow", clips::Walking(withCane, clips::Walk(1.5f)));
    AddEndings(*woman.animator, clips::Kiss());
}

}  // namespace

// The template carries the builder function itself, so nothing is built until the template is
// used.
Template ManTemplate() {
    return {"ManSeat", BuildMan};
}

Template WomanTemplate() {
    return {"WomanSeat", BuildWoman};
}

}  // namespace content::blind_lick
