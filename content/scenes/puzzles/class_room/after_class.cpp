/*
 * Stages the second act inside `acting.secondPart`: the exit set with its camera, three people,
 * the kiss rig and the buttons that choose the ending. StageAfterClass makes the people first,
 * because the rig, the clips and the reactions all hold references to them. A button press only
 * calls the ButtonController. A check that runs each frame then reads Outcome() and starts the
 * matching clips and effects, and it uses the admirer's "Idle" state to tell whether they have
 * started yet.
 */
#include "content/art/clips/stock.h"
#include "content/scenes/puzzles/class_room/acts.h"
#include "content/scenes/puzzles/class_room/sets.h"
#include "content/scenes/rigs.h"

namespace content::class_room {
namespace {

using namespace MiniGames::ClassRoom;
using art::Tone;

// A blend of 0 seconds cuts straight to this view, while kCloseUp takes 1.2 seconds to move in.
constexpr Framing kExitView{.from = {0, 2.9f, -5.9f}, .towards = {0, 1.15f, 0}, .blendSeconds = 0};
// A little from the side, so that the doorway shows beside the couple.
constexpr Framing kCloseUp{.from = {-1.5f, 2.6f, -5.3f}, .towards = {-0.04f, 1.2f, 0}, .blendSeconds = 1.2f};

// The same list, in the order kiss, refuse, VIP, goes to both controllers. The handlers capture
// names that are themselves references, so they reach the scene's objects and not this call's
// locals; `kiss` and `player` must live as long as the buttons do.
void AddStageTwoButtons(const Wiring& wiring, KissingRig& kiss, Animator& player) {
    ButtonController& choices = wiring.choices;
    Object& hud = wiring.hud;
    Object& vip = Bind(
        choices,
        art::VideoButton(hud, "VipKissButton", "Movie kiss 🌹", {.anchor = anchor::kBottom, .at = {0, 92}}),
        [&] { choices.LastWinVip(kiss); });
    const auto tile = [](float x) { return Placement{.anchor = anchor::kBottom, .at = {x, 215}}; };
    choices.button2 = wiring.acting.buttons2 = {
        Bind(choices, art::ChoiceButton(hud, "KissButton", {"💋", "Kiss", Tone::Pink}, tile(-90)),
             [&] { choices.LastWin(kiss); }),
        Bind(choices, art::ChoiceButton(hud, "RefuseButton", {"🐔", "Back out", Tone::Blue}, tile(90)),
             [&] { choices.LastLose(player); }),
        vip};
}

// With one heel kicked up behind her.
Clip SwooningKiss() {
    using namespace clips;
    const Pose leaning = Pose().Back(9).Head(-16, 0, -10).Face(kPuckered);
    const Foot kickedUp{.at = {0.09f, 0.52f, -0.38f}, .pitch = 110};
    // Both feet stay down for 1.1 seconds, and the heel is up 0.4 later, at 1.5. The second pose
    // is built from the first, so the lean and the pucker carry over.
    return Keys(leaning).Hold(1.1f).To(0.4f, leaning.RightFoot(kickedUp), Pace::Snap).Rest();
}

// What only the VIP kiss has, which starts when this is switched on: a close-up, roses and a closing title.
Object& AddMovieEnding(const Wiring& wiring) {
    Object& movie = Variant(*wiring.acting.secondPart, "MovieEnding");
    AddCamera(movie, kCloseUp);
    ParticleSystem& roses = fx::ConfettiRain(movie, {.at = {0, 2.8f, -0.5f}});
    roses.sprites = {Sprite::Emoji("🌹"), Sprite::Emoji("🌸"), Sprite::Emoji("💖")};
    roses.colors.clear();
    roses.facing = ParticleFacing::Camera;
    roses.stretch = {1, 1};
    roses.size = {0.1f, 0.18f};
    roses.emissionRate = 24;
    fx::Playing(roses);

    // The title hangs on the HUD and not under `movie`, so switching `movie` on doesn't reveal it;
    // the step below has to scale it up.
    Object& title =
        art::PopInBanner(wiring.hud, "The End 🎬", Tone::Gold, {.anchor = anchor::kBottom, .at = {0, 125}})
            .root;
    // std::exchange returns the old flag, so only the first frame starts a tween; otherwise every
    // frame would add another. The delay of 1.2 seconds equals the blend of kCloseUp, so the title
    // grows once the camera has arrived.
    EachFrame(movie, [&title, hasBegun = false]() mutable {
        if (!std::exchange(hasBegun, true)) TweenScale(title, 1, 0.5f).Ease(Ease::OutBack).Delay(1.2f);
    });
    return movie;
}

// AddLastReactions plays these states by name, so the strings must match in both places. The
// player's slap is different: it hangs on the trigger "Hit", and LastLose is given his animator.
void AddLastClips(const Triangle& cast) {
    cast.girlfriend.animator->Start("Idle", clips::WithFace(clips::HandsOnHips(), {.angry = 0.7f}))
        .State("Heartbroken", clips::Cry())
        .State("Gloating", clips::Laugh())
        .State("Stunned", clips::FirstSeconds(0.9f, clips::Disbelief()))
        .Then("Fainting", clips::Faint());
    cast.player.animator->Start("Idle", clips::Shy())
        .State("Kiss", clips::Kiss())
        .OnTrigger("Hit", clips::FirstSeconds(0.5f, clips::Disapprove()))
        .Then("Slapped", clips::Stagger())
        .Fade(0.08f)
        .Then("Sore", clips::Sulk());
    cast.admirer.animator->Start("Idle", clips::Flirt())
        .State("Kiss", clips::Kiss())
        .State("MovieKiss", SwooningKiss())
        .State("Slap", clips::Slap())
        .Then("Offended", clips::WithFace(clips::ArmsCrossed(), {.angry = 1}));

    ParticleSystem& stars = fx::Stars(*cast.player.head);
    ParticleSystem& dizzy = fx::Dizzy(*cast.player.head);
    // The event's name is ignored, so any event in any of the admirer's clips sets off the stars.
    // A new clip of hers that raises events would do so too.
    cast.admirer.animator->onClipEvent.Add(stars, [&](const std::string& /*event*/) {
        stars.Play();
        dizzy.Play();
    });
}

// The kiss breaks the heart of the girlfriend in the doorway; a refusal earns a slap, which she enjoys.
void AddLastReactions(const Wiring& wiring, const Triangle& cast) {
    const ButtonController& choices = wiring.choices;
    ParticleSystem& heartbreak = fx::BrokenHearts(*cast.girlfriend.head);
    Object& movie = AddMovieEnding(wiring);
    // `cast` is copied because the caller's Triangle is a local that is gone when the frames run.
    // The copy still refers to the same people.
    EachFrame(*wiring.acting.secondPart, [&, cast] {
        // Playing a clip below takes the admirer out of "Idle", which keeps the reactions from
        // starting again on the next frame although Outcome() stays set.
        if (choices.Outcome() == LastChoice::None || !cast.admirer.animator->IsIn("Idle")) return;
        if (choices.Outcome() == LastChoice::Refusal) {
            cast.admirer.animator->Play("Slap", 0.1f);
            cast.girlfriend.animator->Play("Gloating", 1);
            // Only a refusal takes the balloon away here; the kisses leave it to others.
            choices.ballon->SetActive(false);
            return;
        }
        const bool isVip = choices.Outcome() == LastChoice::VipKiss;
        cast.player.animator->Play("Kiss", 0.8f);
        cast.admirer.animator->Play(isVip ? "MovieKiss" : "Kiss", 0.8f);
        cast.girlfriend.animator->Play(isVip ? "Stunned" : "Heartbroken", 0.5f);
        heartbreak.Play();
        // An ordinary kiss passes false, so the close-up, the roses and the title stay off.
        movie.SetActive(isVip);
    });
}

}  // namespace

void StageAfterClass(const Wiring& wiring) {
    GameplayController& acting = wiring.acting;
    ButtonController& choices = wiring.choices;
    Object& part = *acting.secondPart;
    acting.door = BuildExit(part);
    // The flash hangs on the camera, so the camera has to exist first. It is made fully opaque but
    // its object is switched off next, which keeps the view clear until the flash is wanted.
    acting.effect2 = AddFlash(AddCamera(part, kExitView), 1);
    acting.effect2->GetObject().SetActive(false);

    const art::Person& player =
        art::Man(part, {.at = {0.33f, 0, -0.6f}, .facing = -112, .look = PlayerLook()});
    const art::Person& admirer =
        art::Woman(part, {.at = {-0.46f, 0, -0.6f}, .facing = 112, .look = AdmirerLook()});
    const art::Person& girlfriend =
        art::Woman(part, {.at = kDoorstep.at, .facing = kDoorstep.facing, .look = looks::Wife()});
    // The first entry is the admirer herself and the second the spot she kisses from. That spot is
    // 0.22 nearer to the player: the gap between them shrinks from 0.79 (-0.46 to 0.33) to 0.57.
    choices.womans = {admirer.root, part.Create("KissingSpot", {-0.24f, 0, -0.6f})};
    choices.heart = fx::Hearts(part, {.at = {0.5f, 1.3f, -0.9f}, .scale = 1.2f});
    choices.ballon =
        art::SpeechBalloon(part.Create("BesideHer", {-0.6f, 1.5f, -0.6f}), "Kiss me!", {0, 0.3f, 0}).root;

    KissingRig& kiss = AddKiss(part.Create("Kiss"), *admirer.root, *player.root);
    AddStageTwoButtons(wiring, kiss, *player.animator);
    const Triangle cast{player, admirer, girlfriend};
    AddLastClips(cast);
    AddLastReactions(wiring, cast);
}

}  // namespace content::class_room
