#include "content/scenes/puzzles/class_room/acts.h"
#include "content/scenes/puzzles/class_room/sets.h"

namespace content::class_room {
namespace {

using namespace MiniGames::ClassRoom;
using art::Tone;

constexpr Framing kExitView{.from = {0, 2.9f, -5.9f}, .towards = {0, 1.15f, 0}, .blendSeconds = 0};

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
        Bind(choices, art::ChoiceButton(hud, "RefuseButton", {"✋", "Refuse", Tone::Blue}, tile(90)),
             [&] { choices.LastLose(player); }),
        vip};
}

// The kiss breaks the heart of the girlfriend in the doorway; a refusal earns a slap, which she enjoys.
void AddLastReactions(const Wiring& wiring, const art::Person& player, const art::Person& admirer) {
    const ButtonController& choices = wiring.choices;
    Object& part = *wiring.acting.secondPart;
    const art::Person& girlfriend =
        art::Woman(part, {.at = kDoorstep.at, .facing = kDoorstep.facing, .look = looks::Wife()});
    girlfriend.animator->Start("Idle", clips::WithFace(clips::HandsOnHips(), {.angry = 0.7f}))
        .State("Heartbroken", clips::Cry())
        .State("Gloating", clips::Laugh());
    player.animator->Start("Idle", clips::Shy())
        .State("Kiss", clips::Kiss())
        .OnTrigger("Hit", clips::FirstSeconds(0.5f, clips::Disapprove()))
        .Then("Slapped", clips::Stagger())
        .Fade(0.08f)
        .Then("Sore", clips::Sulk());
    admirer.animator->Start("Idle", clips::Flirt())
        .State("Kiss", clips::Kiss())
        .State("Slap", clips::Slap())
        .Then("Offended", clips::WithFace(clips::ArmsCrossed(), {.angry = 1}));
    admirer.animator->onClipEvent.Add(part, [&stars = fx::Stars(*player.head),
                                             &dizzy = fx::Dizzy(*player.head)](const std::string& /*event*/) {
        stars.Play();
        dizzy.Play();
    });
    ParticleSystem& heartbreak = fx::BrokenHearts(*girlfriend.head);

    EachFrame(part, [&] {
        if (choices.button2[0]->IsActive() || !admirer.animator->IsIn("Idle")) return;
        const bool isKiss = choices.heart->IsPlaying();
        admirer.animator->Play(isKiss ? "Kiss" : "Slap", isKiss ? 0.8f : 0.1f);
        girlfriend.animator->Play(isKiss ? "Heartbroken" : "Gloating", 1);
        choices.ballon->SetActive(isKiss);
        if (!isKiss) return;
        player.animator->Play("Kiss", 0.8f);
        heartbreak.Play();
    });
}

}  // namespace

void StageAfterClass(const Wiring& wiring) {
    GameplayController& acting = wiring.acting;
    ButtonController& choices = wiring.choices;
    Object& part = *acting.secondPart;
    acting.door = BuildExit(part);
    acting.effect2 = AddFlash(AddCamera(part, kExitView), 1);
    acting.effect2->GetObject().SetActive(false);

    const art::Person& player =
        art::Man(part, {.at = {0.33f, 0, -0.6f}, .facing = -112, .look = PlayerLook()});
    const art::Person& admirer =
        art::Woman(part, {.at = {-0.46f, 0, -0.6f}, .facing = 112, .look = AdmirerLook()});
    choices.womans = {admirer.root, part.Create("KissingSpot", {-0.24f, 0, -0.6f})};
    choices.heart = fx::Hearts(part, {.at = {0.5f, 1.3f, -0.9f}, .scale = 1.2f});
    choices.ballon =
        art::SpeechBalloon(part.Create("BesideHer", {-0.6f, 1.5f, -0.6f}), "Kiss me!", {0, 0.3f, 0}).root;

    auto& kiss = part.Create("Kiss").Add<KissingRig>();
    kiss.partner1.body = admirer.root->Add<FullBodyIk>();
    kiss.partner2.body = player.root->Add<FullBodyIk>();
    kiss.SetEnabled(false);
    AddStageTwoButtons(wiring, kiss, *player.animator);
    AddLastReactions(wiring, player, admirer);
}

}  // namespace content::class_room
