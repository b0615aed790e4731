/*
 * Builds the people of the wedding: a man and a woman as templates, and the seated guests.
 * AddVisuals fills in what both templates share, and each builder then adds its own outfits, props
 * and animator triggers. The first helpers compose the clips for the shove, the stagger and the
 * collapse out of poses. Trigger and state names tie the animators to the code that fires or polls
 * them, so a renamed one has to change on both sides.
 */
#include "content/scenes/pranks/hand_hold/cast.h"

#include "content/art/clips/stock.h"
#include "content/scenes/pranks/collapsed_widgets.h"
#include "engine/ik/hand_poser.h"
#include "engine/ui/shapes.h"
#include "game/minigames/pranks/handhold/visuals.h"

namespace content::hand_hold {
namespace {

using MiniGames::HandHold::Visuals;
using namespace art::clips;

// The groom's shove, at the bride on his left.
Clip ShoveAside() {
    const Hand palm{{0.16f, 1.2f, 0.17f}, {0.1f, 1, 0.1f}, kAhead, 0.05f, 10};
    const Pose turned = Braced().Tilt(0, -70).Face(kSly);
    const Pose beckoning = Pose().Tilt(0, 35).Hands(kPalmUp).Head(0, 15, 8).Face(kHappy);
    // The wind-up takes 0.4 s and the strike 0.15 s, so the palm is fully out at 0.55 s. He then
    // swings from -70 to 35, away from the bride, to beckon.
    return Keys(Pose())
        .To(0.4f, turned.Back(-7).Hands(palm))
        .To(0.15f, turned.Back(12).Head(-10).Hands(palm.Moved({0, 0.12f, 0.28f})), Pace::Strike)
        .Hold(0.4f)
        .To(0.6f, beckoning)
        .Rest();
}

// The bride takes the shove, and fights for her balance.
Clip Teeter() {
    // What the two swaying poses share. They differ in the lean and in which arm is up.
    const Pose tipped = Pose().Shift({-0.17f, 0.02f, 0}).Feet(kOnTiptoe).Face(kFrightened);
    const Pose one = tipped.Tilt(-9, 0, 9).Back(-8, 0, 8).Right(kOpenHigh).Left(kOutWide);
    const Pose other = tipped.Tilt(-5, 0, 4).Back(6, 0, -5).Left(kOpenHigh).Right(kOutWide);
    // The hold of 0.52 s matches the shove, which lands at 0.55 s: if both clips start together,
    // she is astonished first and tips as she is hit. This part stands before the loop and plays
    // once, then she sways 0.3 s each way.
    return Keys(Pose().Face(kAstonished))
        .Hold(0.52f)
        .To(0.2f, one, Pace::Snap)
        .Loop()
        .To(0.3f, other)
        .Repeat(0.3f);
}

// She loses the fight, drops to her knees and wails.
Clip PlopDown() {
    const Pose down = Kneeling().Shift({-0.2f, 0, -0.5f});
    const Pose wailing = down.Back(-8).Head(-18).Face(kSobbing);
    // Begins with the same sideways shift of -0.17 that Teeter holds, so she does not jump aside
    // when one clip follows the other.
    return Keys(Pose().Shift({-0.17f, 0.06f, -0.2f}).Hands(kOpenHigh).Face(kFrightened))
        .To(0.3f, down.Back(30).Hands(kOutWide).Face(kWincing), Pace::Strike)
        .To(0.4f, wailing.Right(kFistHigh).Left(kFistReady))
        .Loop()
        .To(0.25f, wailing.Left(kFistHigh).Right(kFistReady))
        .Repeat(0.25f);
}

// Fingers and palm are directions, not points: PalmFacing makes a rotation of them, local to the
// root.
Object& HandSpot(Object& root, const Vec3& at, const Vec3& fingers, const Vec3& palm) {
    Object& spot = root.Create("HandSpot", at);
    spot.SetLocalRotation(PalmFacing(fingers, palm));
    spot.Add<HandShape>();
    return spot;
}

// Both builders call this before they add triggers of their own, which is what keeps "endwalk"
// first. The Visuals goes on the template's root, but the IK parts go on the person below it.
Visuals& AddVisuals(Object& root, const art::Person& person) {
    auto& visuals = root.Add<Visuals>();
    visuals.animator = person.animator;
    visuals.head = person.head;
    visuals.fullBodyBiped = person.root->Add<FullBodyIk>();
    visuals.biped = person.root->Add<LimbIk>();
    visuals.lookAtIK = person.root->Add<LookAtIk>();
    visuals.interactionSystem = person.root->Add<HandInteractions>();
    // The two meet palm to palm, halfway between the couple.
    visuals.rightHandPos = HandSpot(root, {-kCoupleGap / 2, 0.88f, 0.137f}, {1, -1, 0.2f}, kBehind);
    // Each spot is in its own walker's space. With the groom at x = -0.1 and the bride at 0.6,
    // both facing 180, the two spots come together at x = 0.25. The hand that is further ahead
    // faces back and the other faces forward, and the 0.014 between their depths leaves room for
    // the palms.
    visuals.leftHandPos = HandSpot(root, {kCoupleGap / 2, 0.88f, 0.123f}, {-1, -1, 0.2f}, kAhead);
    visuals.jumpPos = root.Create("InHisArms");
    visuals.c1 = fx::Tears(*person.head);
    visuals.c2 = fx::BrokenHearts(*person.head);
    // It comes first, so that an ending's own trigger, set in the same frame, has the last word.
    person.animator->OnTrigger("endwalk", Idle());
    return visuals;
}

void BuildMan(Object& root) {
    const art::Person& man = art::Man(root, {.look = looks::Groom()});
    AddVisuals(root, man).isMan = true;
    // "ManCarry" lasts 2.4 s and then goes on to "RunOff" without another trigger.
    man.animator->OnTrigger("CoupleRightIdle", Idle())
        .OnTrigger("CoupleRightWalk", Walk(kWalkSpeed))
        .OnTrigger("idle", WithFace(Idle(), kHappy))
        .OnTrigger("FailMan", Beg())
        .OnTrigger("Push", ShoveAside())
        .OnTrigger("ManCarry", Lasting(2.4f, Carry()))
        .Then("RunOff", Walking(Carry(), Run(2.2f)));
}

// A fan of light on the floor: ahead of her while she minds her step, and on the groom when she looks.
void AddFieldOfSight(Object& root, Visuals& bride) {
    // Both colours are kept in the Visuals, beside the fan itself, so that the cone can be
    // recoloured later. It starts out green.
    bride.green = art::palette::kLime.WithAlpha(0.7f);
    bride.red = art::palette::kRed.WithAlpha(0.85f);
    bride.areapos = root.Create("Ahead");
    bride.areaTurnPos = art::Group(root, "AtTheGroom", {.facing = 62});
    // Raised by 0.03 so that the cone does not flicker against the floor.
    Object& eyes = root.Create("FieldOfSight", {0, 0.03f, 0});
    auto& fan =
        *art::DangerCone(eyes, {.length = 2.1f, .angle = 50, .color = bride.green}).FindInChildren<Polygon>();
    fan.color = bride.green;
    fan.rimColor.reset();
    bride.img = fan;
    bride.dangerArea = eyes;
    // Hidden until something switches it on.
    eyes.SetActive(false);
}

void AddBalloon(Object& head, Visuals& bride) {
    // The text starts empty. The label is kept so that words can be put in later.
    const art::Caption balloon = art::SpeechBalloon(head, "", {0, 0.33f, 0});
    bride.talkBaloon = Collapse(balloon.root, Visuals::kBalloonScale);
    bride.baloontext = balloon.label;
}

Object& HairFlower(Object& head, art::Paint color) {
    art::Shape flower;
    // One petal set 0.04 off the centre and repeated around it five times.
    flower.Ball({.034f, .016f, .034f}, color).Sides(7).At(.04f, 0, 0).Around(5);
    flower.Ball(.024f, art::paint::kGold).Sides(7).At(0, .008f, 0);
    Object& worn =
        art::Place(head, "HairFlower", flower, {.at = {.143f, .122f, .112f}, .facing = 40, .pitch = 65});
    worn.Get<MeshRenderer>().castShadows = false;
    worn.SetActive(false);
    return worn;
}

void BuildWoman(Object& root) {
    // The order of the wardrobe is a contract: the outfits are picked out by index below, so a new
    // look belongs at the end, or the indices must move with it.
    const art::Person& woman =
        art::Woman(root, {.wardrobe = {looks::Bride(), looks::Heroine(), looks::Heroine().Recolored(0x30b8f0),
                                       looks::Bride().Wearing(looks::Woman(2))}});
    Visuals& visuals = AddVisuals(root, woman);
    visuals.gelinlik = woman.outfits[0];
    visuals.dress = woman.outfits[1];
    visuals.cloth2 = {woman.outfits[2]};
    visuals.cloth3 = {woman.outfits[3]};
    // Adds one hidden flower per colour, in this order, to the list of hair pieces.
    for (const uint32_t color : {0xff7fa8, 0xffffff, 0xb890ff})
        visuals.hair.emplace_back(HairFlower(*woman.head, color));

    visuals.biped->leftHand.target = root.Create("AtHerWaist", {-0.1f, 1.03f, 0.3f});
    Object& bouquet = art::Hold(woman, Side::Left, art::Bouquet(root));
    // The flag is read each frame, so the bouquet follows it whenever it changes. Both captured
    // names are references to objects that outlive this function; a plain local captured this way
    // would dangle.
    EachFrame(root, [&] { bouquet.SetActive(visuals.isGelin); });
    visuals.danger = fx::Danger(*woman.head);
    AddFieldOfSight(root, visuals);
    AddBalloon(*woman.head, visuals);

    // One animator holds the triggers of both parts, so a walker can take either without being
    // rebuilt. "PlayerJump" is cut to its first 0.5 s and then leads into "Carried", the state
    // that the scene looks for to turn her head to the camera.
    woman.animator->OnTrigger("CoupleLeftIdle", WithFace(Idle(), kHappy))
        .OnTrigger("CoupleLeftWalk", Walk(kWalkSpeed))
        .OnTrigger("idle", WithFace(Idle(), kHappy))
        .OnTrigger("FailWoman", Cry())
        .OnTrigger("Fall", Teeter())
        .OnTrigger("RealFall", PlopDown())
        .OnTrigger("PlayerIdle", Flirt())
        .OnTrigger("PlayerWalk", WithFace(Walk(kWalkSpeed), kSly))
        .OnTrigger("FailPlayer", Scared())
        .OnTrigger("sad", Cry())
        .OnTrigger("BeingCary", Lovestruck())
        .OnTrigger("PlayerJump", FirstSeconds(0.5f, Jump()))
        .Then("Carried", BeCarried())
        .Fade(0.35f);
}

}  // namespace

Template ManTemplate() {
    return {"Man", BuildMan};
}

Template WomanTemplate() {
    return {"Woman", BuildWoman};
}

Animator& Guest(Object& parent, const art::Placement& seat, int number) {
    const art::Look guests[] = {looks::Woman(5), looks::Man(1),   looks::Man(8),
                                looks::Woman(3), looks::Woman(9), looks::Man(6)};
    const int count = static_cast<int>(std::size(guests));
    // The six looks repeat, and repeats are recoloured: number 8 gets the third look in the bright
    // colour 8. The number must not be negative, or the index falls outside the array.
    const art::Look& look = guests[number % count];
    const art::Person& guest =
        art::Someone(parent, {.at = seat.at,
                              .facing = seat.facing,
                              .look = number < count ? look : look.Recolored(art::paint::Bright(number)),
                              .seated = true,
                              .detail = art::Detail::Low});
    for (MeshRenderer* part : guest.root->FindAllInChildren<MeshRenderer>()) part->castShadows = false;
    // Numbers divisible by three gasp in disbelief and the others in fright, so the crowd does not
    // move as one.
    return guest.animator->Start("Sit", Sit())
        .OnTrigger("clap", Seated(Clap()))
        .OnTrigger("gasp", Seated(number % 3 ? Scared() : Disbelief()));
}

}  // namespace content::hand_hold
