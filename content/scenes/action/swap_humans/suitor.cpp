/*
 * Acts out one man's turn by watching his animator: triggers change its state, and Act reads that
 * state and moves his body to suit. He steps up as often as "Step" comes, and then takes one
 * ending, Swim or JoinTheDance. The routines start their tweens and wait for a time set apart from
 * them, so the durations must be changed together. Gather breaks off whatever he is doing and
 * sends him elsewhere.
 */
#include "content/scenes/action/swap_humans/suitor.h"

#include "content/art/clips/stock.h"
#include "content/scenes/action/swap_humans/sets.h"
#include "game/minigames/action/swaphumans/swap_controller.h"

namespace content::swap_humans {

namespace {

using MiniGames::SwapHumans::SwapController;

// The step is over by the time that the next swipe is accepted.
constexpr float kStepSeconds = 0.6f;
constexpr float kDiveSeconds = 0.62f;
constexpr float kStrutSpeed = 1.6f;
constexpr float kSwimSpeed = 0.7f;
constexpr float kSwimmingDepth = kWaterLevel - 1.17f;
constexpr Vec3 kSplashPoint{-1.25f, kWaterLevel, 0.5f};

// The hostess stands at x = 0.9, z = 1.3. A straight walk from the origin to the first dance spot
// would pass within about 0.16 of her, so he goes by way of this point.
constexpr Vec3 kPastTheHostess{1.45f, 0, 0.3f};
// The level ends before the last man could get far, so he dances beside her.
constexpr Vec3 kLastDanceSpot{0.62f, 0, 0.45f};
// A time and not a speed, so that men called from different distances arrive together.
constexpr float kGatherSeconds = 1.1f;

struct Profile {
    const char* name;
    const char* boast;
};

// Indexed by the man's number. An entry left out would hold null pointers, from which a
// std::string must not be made.
constexpr Profile kProfiles[looks::kMenCount] = {
    {"Danny, 27", "Lives with his mum 🍼"},     {"Edwin, 35", "Loves spreadsheets 📈"},
    {"Marcus, 31", "Bakes every Sunday 🧁"}, {"Chad, 28", "Owns nine mirrors 😎"},
    {"Leo, 26", "Rescues puppies 🐶"},          {"Rory, 29", "Socks with sandals 🧦"},
    {"Rico, 38", "Says he has a yacht ⛵"},     {"Buck, 30", "Will show you his fish 🐟"},
    {"Walter, 64", "Very, very rich 💰"}};

// Where those who have had their turn end up, by their place in the queue.
constexpr Vec2 kDanceSpots[] = {{1.65f, 3},   {1.9f, 5.2f},  {2.3f, 4.2f},
                                {1.6f, 4.1f}, {2.15f, 2.9f}, {1.6f, 2}};
// One for each place in a queue of seven, 0 to 6. The dance spots can be one fewer, because the
// last man goes to kLastDanceSpot instead.
constexpr Vec2 kSwimSpots[] = {{-1.3f, 7},    {-2, 6},       {-1.3f, 5},    {-1.35f, 3.6f},
                               {-1.3f, 2.5f}, {-1.3f, 1.5f}, {-1.25f, 0.6f}};

// Head first, on the spot: the tweens carry him over the edge.
Clip Plunge() {
    using namespace clips;
    const Pose stretched = Pose().Hands(kOpenHigh.Moved({-0.2f, 0.05f, 0})).Feet(kOnTiptoe).Face(kFrightened);
    return Keys(Crouching(0.15f).Back(20))
        .To(0.15f, stretched.Tilt(45))
        .To(0.17f, stretched.Tilt(115))
        .To(0.2f, stretched.Tilt(170))
        .Once();
}

// Act tells the states apart by these names. "Walk" and "Walkk" are separate triggers: the first
// moves him up the queue, the second sets off a chosen man's cheer. The states from "Strut" on
// have no trigger here and are entered by Play.
void DeclareClips(Animator& animator, int number) {
    const Clip offer = clips::Hold();
    const Clip dances[] = {clips::DiscoDance(), clips::TwistDance(), clips::Dance()};
    animator.Start("Wait", offer)
        .State("Step", clips::FirstSeconds(kStepSeconds, clips::Walking(offer, clips::Walk(1.7f))))
        .Then("Wait")
        .Transition({.from = "Wait", .to = "Step", .when = {Condition::Trigger("Walk")}, .fade = 0.1f})
        .OnTrigger("Dive", Plunge())
        .Fade(0.08f)
        .OnTrigger("Walkk", clips::Cheer())
        .State("Strut", clips::Strut(kStrutSpeed))
        .State("Run", clips::HappyRun(2))
        .State("Dance", dances[number % 3])
        .State("Flounder", clips::WaveForHelp());
}

}  // namespace

Suitor& Suitor::Cast(Object& parent, int number) {
    art::Person& man =
        art::Man(parent, {.facing = 180, .look = looks::Man(number), .detail = art::Detail::Low});
    man.face->MapBlendShape(SwapController::kRejectedFace, {.smile = -1, .surprised = 0.4f, .sad = 1})
        .MapBlendShape(SwapController::kChosenFace, {.smile = 1, .open = 0.3f});
    DeclareClips(*man.animator, number);

    auto& suitor = man.root->Add<Suitor>();
    suitor.name = kProfiles[number].name;
    suitor.boast = kProfiles[number].boast;
    suitor.man = man;
    suitor.gift = art::Hold(man, Side::Right, number % 3 ? art::Rose(parent) : art::Bouquet(parent));
    // The splash hangs on the parent, so it stays at its point in the pool while he sinks. The
    // hearts hang on his head and go with him.
    suitor.splash = fx::Splash(parent, {.at = kSplashPoint, .scale = 1.6f}, art::palette::kWhite);
    suitor.hearts = fx::Hearts(*man.head);
    suitor.brokenHearts = fx::BrokenHearts(*man.head);
    man.root->SetActive(false);
    return suitor;
}

bool Suitor::IsChosen() const {
    return man->skin->GetBlendShapeWeight(SwapController::kChosenFace) > 0;
}

void Suitor::Gather(Vec3 spot) {
    // Without these two steps, a walk still under way would go on pulling him towards his old
    // spot.
    StopAllRoutines();
    Tweens::KillTarget(GetObject());
    man->animator->Play("Run");
    StartRoutine(DanceAt(spot, glm::distance(GetObject().Position(), spot) / kGatherSeconds));
}

Routine Suitor::Act() {
    const Animator& animator = *man->animator;
    while (true) {
        co_await Until([&] { return !animator.IsIn("Wait"); });
        // Any state but "Step" ends the queueing for good, so he gets one ending.
        if (!animator.IsIn("Step")) break;
        StepUp();
        co_await Until([&] { return !animator.IsIn("Step"); });
    }
    if (animator.IsIn("Dive")) {
        co_await Swim();
    } else {
        co_await JoinTheDance();
    }
}

// He keeps to his side of the carpet until he is at the front.
void Suitor::StepUp() {
    // From z = 2.5 he goes to 1.25 and keeps his x. From there the next z is 0, which is under
    // 0.625, so he is set exactly on the origin, whichever side he stood on.
    Vec3 next = GetObject().Position() - kQueueSpacing * kForward;
    if (next.z < kQueueSpacing / 2) next = Vec3{0};
    TweenMove(GetObject(), next, kStepSeconds).Ease(Ease::InOutSine);
}

Routine Suitor::Swim() {
    Object& body = GetObject();
    TweenMove(body, Axis::X, kSplashPoint.x, kDiveSeconds).Ease(Ease::Linear);
    TweenMove(body, Axis::Z, kSplashPoint.z, kDiveSeconds);
    Sequence(*this)
        .Append(TweenMove(body, Axis::Y, 0.55f, 0.28f))
        .Append(TweenMove(body, Axis::Y, -2.2f, 0.5f).Ease(Ease::InQuad));
    // By now he has been falling for 0.27 of the 0.5 seconds and is at about 0.55 - 2.75 * 0.29 =
    // -0.25, just under the water.
    co_await Seconds(0.55f);
    splash->Play();
    co_await Seconds(0.25f);

    // The plunge ended at 0.28 + 0.5 = 0.78 seconds and it is now 0.8, so the next tween of Y has
    // no rival, and the change of pose happens under water.
    gift->SetActive(false);
    man->animator->Play("Flounder", 0);
    body.SetLocalEulerAngles({0, 165, 0});
    TweenMove(body, Axis::Y, kSwimmingDepth, 0.35f).Ease(Ease::OutBack);
    brokenHearts->Play();
    for (MeshRenderer* part : body.FindAllInChildren<MeshRenderer>()) part->castShadows = false;
    co_await Seconds(1);
    co_await Travel({kSwimSpots[place].x, kSwimmingDepth, kSwimSpots[place].y}, kSwimSpeed);
    brokenHearts->Stop();
}

Routine Suitor::JoinTheDance() {
    hearts->Play();
    co_await Seconds(0.9f);
    man->animator->Play("Strut");
    if (isLast) {
        co_await DanceAt(kLastDanceSpot, kStrutSpeed);
    } else {
        co_await Travel(kPastTheHostess, kStrutSpeed);
        co_await DanceAt({kDanceSpots[place].x, 0, kDanceSpots[place].y}, kStrutSpeed);
    }
}

Routine Suitor::DanceAt(Vec3 spot, float speed) {
    TweenRotateTo(GetObject(), LookRotation(spot - GetObject().Position()), 0.3f);
    co_await Travel(spot, speed);
    TweenRotate(GetObject(), {0, 195, 0}, 0.4f);
    man->animator->Play("Dance");
    hearts->Stop();
}

Routine Suitor::Travel(Vec3 to, float speed) {
    const float seconds = glm::distance(GetObject().Position(), to) / speed;
    TweenMove(GetObject(), to, seconds).Ease(Ease::Linear);
    co_await Seconds(seconds);
}

}  // namespace content::swap_humans
