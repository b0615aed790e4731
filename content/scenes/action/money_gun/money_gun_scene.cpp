/*
 * Builds the money gun level and hands its controller what it runs on: three clubs with their own
 * couples, then the player, gun, cameras, shower and interface that the clubs share. Once the
 * scene is built, the game's components are in charge. The code here goes on only in EachFrame
 * callbacks, which read a man's bar, the rig switch or the level's state and change animations,
 * props and captions to match. They hold references to scene objects, which must outlive them.
 */
#include "content/scenes/action/money_gun/sets.h"
#include "content/scenes/stage.h"
#include "engine/ik/limb_ik.h"
#include "engine/ik/solver_switch.h"
#include "engine/physics/collider.h"
#include "engine/platform/pointer.h"
#include "game/minigames/action/moneygun/gun_control.h"
#include "game/minigames/action/moneygun/money_level_controller.h"
#include "game/minigames/action/moneygun/particle_controller.h"
#include "game/minigames/action/moneygun/person.h"

// A night club, seen over the player's shoulder. Three couples dance; the men she wins line up beside her.
namespace content {

namespace {

using namespace MiniGames::MoneyGun;
using LevelState = MoneyLevelController::LevelState;

constexpr Framing kAimingView{
    .from = {0.1f, 3.25f, -4.7f}, .towards = {0, 1.15f, 2.5f}, .fieldOfView = 45, .blendSeconds = 0.4f};
// The aiming view looks along +z and this one back along -z, from between her and the dancers.
// With no blend time the change is a cut; a blend would sweep the camera through the set.
constexpr Framing kWinnersView{
    .from = {0.05f, 2.3f, 2.2f}, .towards = {0.05f, 1.35f, -1.4f}, .fieldOfView = 64, .blendSeconds = 0};
constexpr Framing kOpeningView{.from = {0.15f, 3.3f, -5.3f}, .towards = {0, 1.1f, 2.5f}, .fieldOfView = 45};
constexpr Vec3 kHerPlace{-0.2f, 0, -1.1f};
constexpr Vec3 kGunPlace = kHerPlace + Vec3(0.3f, 1.15f, 0.3f);
constexpr Vec3 kOpeningAim = GunControl::kStraightAhead + Vec3(0, 0, 8);
// For the men from left to right. Their ways there pass clear of her and the gun.
constexpr Vec3 kWinnersPlaces[] = {{-1, 0, -1.9f}, {1.05f, 0, -1.7f}, {0.42f, 0, -2.7f}};

struct Couple {
    // On the floor. She stands behind him, to the side that `herSide` says.
    Vec2 at;
    float herSide;
    // Also picks his moves in CastCouple: an odd number gives Dance and DiscoDance, an even one
    // TwistDance and Victory. The first club has 3, 1 and 2, so one man of three twists there; in
    // the third, with 6, 8 and 0, all do.
    int hisLook;
    int herLook;
};

struct Layout {
    money_gun::ClubStyle style;
    Couple couples[Person::kMenToWin];
};

// No look number is given to two men, or to two women, so nobody turns up in two clubs. A couple's
// index also picks his place in kWinnersPlaces, so reordering couples changes who walks where, and
// a larger kMenToWin needs more places there.
constexpr Layout kLayouts[] = {
    {{{0x7a58d8, 0x4a3098, 0x54409c, 0x48348c, 0x38c8e8, 0xffc84a}, 0xff5cb0, "Club Cash", "💎"},
     {{{-0.8f, 2.3f}, -1, 3, 2}, {{-0.2f, 4.1f}, 1, 1, 4}, {{0.85f, 2.4f}, 1, 2, 7}}},
    {{{0x30a8b8, 0x186880, 0x24607c, 0x1c546c, 0xff7aa0, 0xffe060}, 0x68f0b0, "Tropicash", "🍍"},
     {{{-1.1f, 3.6f}, -1, 7, 10}, {{-0.15f, 1.9f}, 1, 5, 1}, {{1.1f, 3.6f}, 1, 4, 3}}},
    {{{0xd04878, 0x802858, 0x702c58, 0x60244c, 0x9a6cf0, 0xff8a5c}, 0xffd040, "The Jackpot", "🎰"},
     {{{-0.75f, 1.8f}, -1, 6, 5}, {{-0.1f, 2.9f}, 1, 8, 9}, {{1.1f, 3.7f}, 1, 0, 8}}}};

// Places her from his spot: 0.52 to her side, 0.4 farther from the player, and turned as far one
// way as he is the other. For the first club's first couple, at {-0.8, 2.3} with herSide -1, that
// is x -1.32 and z 2.7, facing 145 while he faces 215.
art::Person& CastPartner(Object& layout, const Couple& couple) {
    const Vec3 at{couple.at.x + couple.herSide * 0.52f, 0, couple.at.y + 0.4f};
    art::Person& partner = art::Woman(layout, {.at = at,
                                               .facing = 180 + couple.herSide * 35,
                                               .look = looks::Woman(couple.herLook),
                                               .detail = art::Detail::Low});
    partner.animator->Start("Dance", clips::Dance())
        .WhileBool("sad", clips::Cry())
        .State("Scold", clips::Disapprove());
    return partner;
}

// She stops dancing once he starts to grab at the money, and weeps when he goes.
void AddJealousy(const art::Person& partner, const Person& man) {
    ParticleSystem& tears = fx::Tears(*partner.head);
    ParticleSystem& heartbreak = fx::BrokenHearts(*partner.head);
    EachFrame(*partner.root, [&] {
        // The Dance check lets the change happen once: when she has left Dance, a fuller bar does
        // not start the scolding again.
        if (man.HealtBar->Value() > 0.2f && partner.animator->IsIn("Dance")) partner.animator->Play("Scold");
        if (!man.isComplete) return;
        tears.Play();
        heartbreak.Play();
    });
}

void CastCouple(Object& layout, const Couple& couple, const Vec3& winnersPlace) {
    const art::Person& man = art::Man(layout, {.at = {couple.at.x, 0, couple.at.y},
                                               .facing = 180 - couple.herSide * 35,
                                               .look = looks::Man(couple.hisLook)});
    man.animator->Start("Dance", couple.hisLook % 2 ? clips::Dance() : clips::TwistDance())
        .WhileBool("hit", clips::Cheer())
        .WhileBool("walk", clips::Walking(clips::Lovestruck(), clips::Walk(1.8f)))
        .WhileBool("win", couple.hisLook % 2 ? clips::DiscoDance() : clips::Victory());
    man.root->tag = "Person";
    // The notes collide with all layers, and this capsule gives them something to hit on him.
    // Centred at 0.95, it reaches from just under the floor to about 1.93, over the whole man.
    man.root->Add<CapsuleCollider>(0.33f, 1.95f).center = {0, 0.95f, 0};

    const art::Person& partner = CastPartner(layout, couple);
    auto& person = man.root->Add<Person>();
    person.HealtBar =
        art::SliderBar(AddPinnedCanvas(*man.root, "Love", {0, 2.15f, 0}),
                       {.placement = {.size = {92, 20}}, .tone = art::Tone::Pink, .emoji = "❤️"});
    person.hitParticle = fx::Hearts(*man.head, {.scale = 0.7f});
    person.moneyParticle = fx::MoneyBurst(*man.root, {.at = {0, 0.8f, 0}, .scale = 0.55f});
    // One of each comes with every note, so they must not linger.
    person.hitParticle->lifetime = person.moneyParticle->lifetime = 0.45f;
    person.moveTarget = layout.Create("BesideHer", winnersPlace);
    person.womenAnim = partner.animator;
    AddJealousy(partner, person);
}

Object& AddLayout(Scene& scene, const Layout& plan) {
    Object& layout = Variant(scene, plan.style.name);
    money_gun::NightClub(layout, plan.style);
    for (int couple = 0; couple < Person::kMenToWin; ++couple)
        CastCouple(layout, plan.couples[couple], kWinnersPlaces[couple]);
    return layout;
}

ParticleSystem& AddBanknotes(Object& prop) {
    ParticleSystem& notes = fx::MoneyStream(prop, {.at = money_gun::kMuzzle});
    notes.coneAngle = 2.5f;
    notes.gravity = 5;
    notes.collidesWith = kAllLayers;
    notes.GetObject().Add<ParticleController>();
    return notes;
}

// Her hand follows the gun until the rig is switched off; from then on the gun follows her hand.
void ArmPlayer(Scene& scene, const art::Person& player, MoneyLevelController& level) {
    Object& gun = scene.Create("Gun", kGunPlace);
    gun.SetEulerAngles(kOpeningAim);
    Object& prop = money_gun::MoneyGunProp(gun);
    // Cancels the gun's resting turn: when the gun's angles equal kStraightAhead, the two
    // rotations undo each other and the prop points along +z. The opening aim is 8 degrees off
    // that about z.
    prop.SetLocalRotation(glm::inverse(FromEuler(GunControl::kStraightAhead)));
    level.gunParticle = gun.Add<GunControl>().gunParticle = AddBanknotes(prop);

    Goal& hand = player.root->Add<LimbIk>().rightHand;
    hand.target = prop.Create("Grip", {0.03f, 0, -0.01f});
    hand.target->SetLocalRotation(PalmFacing(kForward, -kRight));
    hand.SetWeights(1);
    const SolverSwitch& rig = player.root->Add<SolverSwitch>();
    EachFrame(gun, [&] {
        // Hold takes the prop away from the gun, so the parent check makes this happen once.
        // Without it the prop would be put into her hand again every frame.
        if (!rig.IsEnabled() && prop.Parent() == &gun)
            art::Hold(player, Side::Right, prop, 0).SetLocalScale(0.7f);
    });
}

Object& AddMoneyShower(Scene& scene) {
    Object& shower = Variant(scene, "MoneyShower");
    fx::Playing(fx::ConfettiRain(shower, {.at = {0, 3.6f, -1}}));
    for (const float side : {-1.0f, 1.0f})
        fx::Playing(fx::MoneyBurst(shower, {.at = {side * 0.7f, 1.7f, -2.6f}}));
    return shower;
}

void AddInterface(Scene& scene, const MoneyLevelController& level, const art::Person& player) {
    Object& hud = art::Hud(scene);
    Object& task = art::StartBanner(hud, "💸", "Buy their boyfriends!").root;
    Object& you = art::YouMarker(*player.head, {0, 0.12f, 0});
    Object& hint = art::SwipeHint(hud, {.anchor = anchor::kBottom, .at = {0, 130}}, {200, 0}, true,
                                  "Hold to spray, drag to aim");
    // The press that starts the level does not spray, however long it is held.
    Object& pressAgain =
        art::Label(hud, "Let go and press again!", {.anchor = anchor::kBottom, .at = {0, 198}}, 32)
            .GetObject();
    Object& won = art::PopInBanner(hud, "All yours! 🤑", art::Tone::Green,
                                   {.anchor = anchor::kBottom, .at = {0, 140}})
                      .root;
    const art::Caption score = art::CounterPill(hud, "😍", "", {.anchor = anchor::kTop, .at = {10, -116}});
    // score is a local, so it is copied into the callback, while the rest are references to scene
    // objects. sprayedSeconds lives in the callback itself and adds up over separate presses.
    EachFrame(hud, [&, score, sprayedSeconds = 0.0f]() mutable {
        const bool isWon = level.State() >= LevelState::Finish;
        if (level.gunParticle->IsEmitting()) sprayedSeconds += Time::Delta();
        // The order counts here: you and hint ask whether task and pressAgain are active, so those
        // two are set first in the same frame.
        task.SetActive(level.State() == LevelState::Ready);
        you.SetActive(task.IsActive());
        const bool isPlaying = level.State() == LevelState::Gameplay;
        pressAgain.SetActive(isPlaying && Pointer::IsHeld() && !level.gunParticle->IsEmitting());
        // The hint goes for good after a second of spraying in total; two bursts of half a second
        // do as well as a long one.
        hint.SetActive(isPlaying && sprayedSeconds < 1 && !pressAgain.IsActive());
        score.root.SetActive(!isWon);
        score.label.text = std::to_string(Person::completedPerson) + "/" + std::to_string(Person::kMenToWin);
        // At 5 a second, a banner that starts from nothing reaches full size in 0.2 seconds and
        // then stays there.
        if (isWon) won.SetLocalScale(MoveTowards(won.LocalScale().x, 1, 5 * Time::Delta()));
    });
}

}  // namespace

void BuildMoneyGun(Scene& scene) {
    auto& level = scene.Create("Level").Add<MoneyLevelController>();
    for (const Layout& layout : kLayouts) level.levelList.emplace_back(AddLayout(scene, layout));
    // In the list the cameras are told apart only by index, so aiming, winners and opening must
    // stay at 0, 1 and 2.
    for (const Framing& view : {kAimingView, kWinnersView, kOpeningView})
        level.cams.emplace_back(AddCamera(scene, view));

    const art::Person& player = art::Woman(scene, {.at = kHerPlace, .facing = 15, .look = looks::Heroine()});
    player.animator->Start("Aim", clips::AimToy()).WhileBool("win", clips::Victory());
    level.player = player.root;
    level.playerAnim = player.animator;
    level.winParticle = AddMoneyShower(scene);
    ArmPlayer(scene, player, level);
    AddInterface(scene, level, player);
}

}  // namespace content
