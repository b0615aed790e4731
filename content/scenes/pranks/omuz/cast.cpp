/*
 * Makes the templates for the man and the woman from which the walkers are built. Each runs
 * BuildPerson on a new root: one body with a whole wardrobe, an animator that knows the triggers
 * of every part, and a Visuals that holds the solvers, books, phone and effects. The same template
 * can thus serve as passer-by, target or player, told apart by outfit and idle number. Outfits are
 * found by index, so their order has to match kRow.
 */
#include "content/scenes/pranks/omuz/cast.h"

#include "content/art/clips/stock.h"
#include "game/minigames/pranks/omuz/move.h"
#include "game/minigames/pranks/omuz/spawner.h"

namespace content::omuz {
namespace {

using namespace MiniGames::Omuz;
using namespace art::clips;

constexpr int kBookCount = 3;
constexpr float kBookScale = 1.35f;

// Jolted by the bump, she goes down on her knees and pores over the pavement.
Clip KneelAndSearch() {
    const Pose jolted = Pose().Back(-12, -25).Head(-8, 20).Hands(kPalmForward).Face(kAstonished);
    const Pose kneeling =
        Kneeling().Back(16).Right(kOnCheek).Face({.surprised = 0.3f, .sad = 0.8f, .gazeY = -0.7f});
    // The fall takes 0.25 + 0.2 + 0.7 + 0.7 = 1.85 s and plays once. Only the part after Loop
    // repeats: the head swings from 14 to -14 and back in 1.8 s, ending in the pose it began with,
    // so no jump shows.
    return Keys(Pose())
        .Hold(0.25f)
        .To(0.2f, jolted, Pace::Snap)
        .To(0.7f, Pose().Head(15).Hands(kOnCheek).Face(kFrightened))
        .To(0.7f, kneeling.Head(-4, 14))
        .Loop()
        .To(0.9f, kneeling.Head(-4, -14))
        .Repeat(0.9f);
}

// The trigger names are shared with other code: the staging of the bump asks for "point", the
// captions for "winp" and "help", and BuildPerson for "wwalk", so a new name has to change there
// too. The strut takes the same kPlayerSpeed that the scene gives to Move, which keeps the steps
// in time with the cart.
void Animate(Animator& animator) {
    animator.OnInteger("idle", Visuals::kSadManIdle, WithFace(Idle(), kGlum))
        .CycleOffset("offset")
        .OnInteger("idle", Visuals::kCoupleIdle, WithFace(Idle(), kPleased))
        .CycleOffset("offset")
        .OnInteger("idle", Visuals::kPlayerIdle, HandOnHip())
        .OnTrigger("walk", Strut(kPlayerSpeed))
        .OnTrigger("wwalk", Walk(Move::kCouplesSpeed))
        .CycleOffset("offset")
        // It comes before the bumped couple's own triggers, which are set in the same frame.
        .OnTrigger("iddle", Idle())
        .OnTrigger("Search", KneelAndSearch())
        .OnTrigger("victory", Mirrored(Victory()))
        .OnTrigger("playerTurn", StepAround())
        .Then("Flirt", Flirt())
        .OnTrigger("fall", FallBack())
        .OnTrigger("Reacting", Yell())
        .OnTrigger("sad", Facepalm())
        .OnTrigger("winp", WithFace(HandOnHip(), kHappy))
        .OnTrigger("wingive", Lovestruck())
        .OnTrigger("point", WithFace(Give(), kHappy))
        .OnTrigger("help", WaftSmell())
        .OnTrigger("fart", Toot())
        .OnTrigger("stand", Tantrum())
        .Fade(0.4f)
        .OnTrigger("scare", Scared());
}

// Lies on the upturned left palm, on top of the books before it.
Object& CarriedBook(const art::Person& person, int index) {
    // With the palm turned up, the hand's -y points upwards, so a higher index lies higher: 0.045,
    // 0.105 and 0.165 from the hand, turned by 0, 17 and 34 degrees.
    Object& holder =
        art::Group(*person.leftHand, "Book",
                   {.at = {0, -0.045f - 0.06f * index, 0.03f}, .facing = 17.0f * index, .roll = 180});
    art::Book(holder, {.at = {0, 0, 0.115f * kBookScale}, .scale = kBookScale, .pitch = -90},
              art::paint::Bright(index));
    holder.SetActive(false);
    return holder;
}

// Expects visuals.bipedIK to be set already, as the left hand's target goes into it.
void GiveProps(Object& root, const art::Person& person, Visuals& visuals) {
    visuals.leftHandIkTarget = root.Create("Carrying", {-0.17f, 1.04f, 0.32f});
    visuals.leftHandIkTarget->SetLocalRotation(PalmFacing({0.4f, 0, 1}, kUp));
    visuals.bipedIK->leftHand.target = visuals.leftHandIkTarget;
    visuals.bookHoldPos = root.Create("Gathering", {-0.3f, 0.55f, 0.3f});
    for (int index = 0; index < kBookCount; ++index) {
        // Each index gets two hidden books at the same place in the palm: one that can be reached
        // for, and a plain one for holItemPos. The three lists grow together, so an index means
        // the same book in each.
        Object& book = CarriedBook(person, index);
        auto& reach = book.Add<InteractionObject>();
        reach.reachSeconds = 0.3f;
        reach.holdSeconds = 0.05f;
        visuals.holditem.emplace_back(book);
        visuals.interaction.emplace_back(reach);
        visuals.holItemPos.emplace_back(CarriedBook(person, index));
    }
    visuals.phone = art::Phone(*person.leftHand, {.at = {0, -0.03f, -0.04f}, .scale = 1.5f, .pitch = 90});
    visuals.phone->SetActive(false);
}

// `couples` has a look for each of the row. Only the player and the target couple, whom the close camera
// shows most, have full detail: the VIP couple's would cost the tulip walk its triangle budget.
void BuildPerson(Object& root, std::vector<art::Look> couples, const art::Look& asPlayer) {
    art::PersonOptions options{.wardrobe = std::move(couples), .detail = art::Detail::Low};
    // Copies of the first look fill the gap, so that the player's outfit lands exactly at
    // kPlayerClothes. If that were 7, the five looks would become seven and hers would get index
    // 7. It must not be less than the length of the row, or looks would be cut off.
    options.wardrobe.resize(Spawner::kPlayerClothes, options.wardrobe.front());
    options.wardrobe.push_back(asPlayer);
    options.fullDetailOutfits = {Spawner::kPlayerClothes};
    for (int index = 0; index < std::ssize(kRow); ++index) {
        if (kRow[index] == Role::Target) options.fullDetailOutfits.push_back(index);
    }
    const art::Person& person = art::Someone(root, options);
    Animate(*person.animator);

    auto& visuals = root.Add<Visuals>();
    visuals.clothes = person.outfits;
    visuals.animator = person.animator;
    visuals.fullBodyBipedIK = person.root->Add<FullBodyIk>();
    visuals.bipedIK = person.root->Add<LimbIk>();
    visuals.spine2 = person.humanoid->GetBone(Bone::Chest);
    visuals.interactionSystem = person.root->Add<HandInteractions>();
    visuals.stun = fx::Dizzy(*person.head);
    visuals.hit = fx::Stars(root, {.at = {-0.25f, 1.2f, -0.3f}});
    GiveProps(root, person, visuals);

    ParticleSystem& cloud = fx::EmojiBurst(root, {"💨", "🤢", "💨"}, {.at = {0, 0.9f, -0.2f}});
    // The cloud waits for the event inside the clip, not for the trigger, so it comes at the right
    // moment of the movement.
    person.animator->onClipEvent.Add(root, [&cloud](const std::string& event) {
        if (event == "toot") cloud.Play();
    });
    EachFrame(root, [&] {
        // Looked up every frame, because isSadMan may change after the person is built. Once he
        // stops walking the expression is cleared again.
        const bool isDraggedAlong = visuals.isSadMan && person.animator->IsIn("wwalk");
        person.face->expression = isDraggedAlong ? Expression{.smile = -1, .sad = 1} : Expression{};
    });
}

}  // namespace

Template ManTemplate() {
    return {"Man", [](Object& root) {
                // Index 1 is the target and index 4 the VIP. The last look fills the player's
                // place, since both wardrobes are laid out alike.
                BuildPerson(root, {looks::Man(2), looks::Man(0), looks::Man(8), looks::Man(4), looks::Man(6)},
                            looks::Man(0));
            }};
}

Template WomanTemplate() {
    return {"Woman", [](Object& root) {
                // Pairs with the men by index: the target's Woman(6) walks with Man(0), the VIP's
                // Woman(8) with Man(6).
                BuildPerson(root,
                            {looks::Woman(9), looks::Woman(6).Wearing(looks::Wife()), looks::Woman(2),
                             looks::Woman(7), looks::Woman(8).Wearing(looks::Wife()).Recolored(0xffc62e)},
                            looks::Heroine());
            }};
}

}  // namespace content::omuz
