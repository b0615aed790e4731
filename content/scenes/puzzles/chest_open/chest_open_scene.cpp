/*
 * Builds a round of hide-and-seek at a beach wedding, in which the player spends keys on chests to
 * find the groom. BuildChestOpen takes one entry of kWeddings for the venue, the couple and the
 * jokes, and builds the chests, the keys, the interface and the guests around a LevelController.
 * Each chest holds both a groom and a joke, and the chest's controller knows whether it hides the
 * man. A callback on the level's object then turns the level's state into a mood each frame and
 * cues the guests with it, so the mood names in MoodOf and in the roles have to match.
 */
#include "content/art/clips/stock.h"
#include "content/scenes/list_round.h"
#include "content/scenes/puzzles/chest_open/sets.h"
#include "content/scenes/puzzles/role.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/puzzles/chestopen/chest_controller.h"
#include "game/minigames/puzzles/chestopen/level_controller.h"
#include "game/minigames/puzzles/chestopen/random_man_chooser.h"

// A beach wedding. The groom has cold feet and hides in one of four chests, and his fidgeting gives him away.
namespace content {
namespace {

using namespace MiniGames::ChestOpen;
using beach::kChestSize;
using beach::kDeckHeight;
using LevelStates = LevelController::LevelStates;

constexpr Framing kView{.from = {0, 5, -10.6f}, .towards = {0, 1.12f, -1.3f}, .fieldOfView = 30};
// The chests stand in one row, far enough before the deck for no lid or groom to hide a guest.
constexpr float kRowZ = -1.5f;
constexpr float kChestSpacing = 0.73f;
constexpr float kGuestScale = 1.1f;
constexpr int kChests = 4;
constexpr art::Paint kChestColors[kChests] = {0x8a58e0, 0x2f98e8, 0xf0485a, 0x30b878};

// All that differs between rounds. There is one joke per chest, in the chests' order, because any
// chest may turn out to be the wrong one.
struct Wedding {
    beach::Venue venue;
    // The ready looks whose faces and hair the couple have.
    int bride;
    int groom;
    std::string_view jokes[kChests];
};

constexpr Wedding kWeddings[] = {
    {{art::Mood::Day, 0xffe0a0, 0x58e0e0, 0x2f9ff0, 0xff7fa8}, 5, 0, {"🐙", "💩", "🐔", "🦀"}},
    {{art::Mood::Sunset, 0xffecc0, 0xffa890, 0xb060d8, 0x38b8b0}, 0, 2, {"🐸", "🧦", "🤡", "🐟"}},
    {{art::Mood::Night, 0xe8d8f0, 0x48a8e8, 0x3848b8, 0xf5385a}, 1, 3, {"👻", "🦇", "🐷", "🦜"}}};

// No chest could hold him, so he waits with all but his head below its floor.
Animator& HideGroom(Object& chest, const art::Look& look) {
    // The groom is a child of the chest's root and not of the box, so the fidgeting box does not
    // tilt him.
    const art::Person& groom = art::Man(chest, {.look = look});
    const clips::Pose hidden = clips::Pose().Shift({0, -1.42f, 0}).Face(clips::kFrightened);
    const clips::Pose caught = clips::Pose().Hands(clips::kPalmForward).Face(clips::kFrightened);
    // "Up" keeps him down for 0.2 seconds and then springs to the caught pose, after which
    // "Caught" follows by itself.
    groom.animator->Start("Hidden", clips::Keys(hidden).Hold(1).Once())
        .OnTrigger("Up", clips::Keys(hidden).Hold(0.2f).To(0.45f, caught, clips::Pace::Snap).Once())
        .Then("Caught", clips::Scared());
    Role& role =
        Role::Of(groom, {0, 0.22f, 0}).On("found", {clips::Scared(), "I... do?", fx::Sweat(*groom.head)});
    Animator& animator = *groom.animator;
    // His line waits for "Caught", so he does not speak while still on his way up. The cue is
    // repeated on each frame spent in that state.
    EachFrame(*groom.root, [&] {
        if (animator.IsIn("Caught")) role.Cue("found");
    });
    // Inactive from the start, so he neither shows nor moves until he is switched on.
    groom.root->SetActive(false);
    return animator;
}

Object& AddJoke(Object& chest, std::string_view emoji) {
    constexpr float kHeight = 0.75f;
    Object& joke = Variant(chest, "Joke");
    art::PlaceBackdrop(joke, "Spring", beach::Spring(kHeight));
    joke.Create("Face", {0, kHeight + 0.1f, 0.15f})
        .Add<SpriteRenderer>(Sprite::Emoji(emoji), 0.6f)
        .billboard = true;
    // Starts at zero, so the joke cannot flash up at full size before its first update.
    joke.SetLocalScale(0);
    EachFrame(joke, [&joke, age = 0.0f]() mutable {
        age += Time::Delta();
        // Nothing shows for the first 0.16 seconds, as 2.5 * 0.16 = 0.4, and full size is reached
        // at 0.56. OutBack overshoots a little on the way.
        joke.SetLocalScale(Eased(Ease::OutBack, Clamp01(2.5f * age - 0.4f)));
        // The swing of up to 14 degrees is divided by 1 + age, so it is halved after one second
        // and keeps dying down.
        joke.SetLocalEulerAngles({0, 0, 14 * std::sin(9 * age) / (1 + age)});
    });
    return joke;
}

void Fidget(const ChestController& chest, Object& box) {
    constexpr float kPeriod = 2.8f;
    constexpr float kSeconds = 0.5f;
    EachFrame(box, [&, age = 0.0f]() mutable {
        age += Time::Delta();
        // Positive just in the last half second of each period, from 2.3 to 2.8 seconds, where it
        // runs from 0 to 0.5.
        const float into = std::fmod(age, kPeriod) - (kPeriod - kSeconds);
        // Asked anew each frame, so the wobble stops and the box is set straight as soon as the
        // chest no longer hides him or cannot be clicked.
        const bool stirs = into > 0 && chest.HidesTheMan() && chest.isClickble;
        // 720 degrees make two full swings of 4 degrees that begin and end upright. At 0.0625
        // seconds into the stir the sine is at 90 degrees and the tilt at its full 4.
        box.SetLocalEulerAngles({0, 0, stirs ? 4 * std::sin(glm::radians(720 * into / kSeconds)) : 0});
    });
}

ChestController& AddChest(Scene& scene, const Wedding& wedding, int index) {
    // Centres the row: the four chests stand at 0.73 times -1.5, -0.5, 0.5 and 1.5, which is
    // -1.095, -0.365, 0.365 and 1.095.
    const float x = kChestSpacing * (static_cast<float>(index) - (kChests - 1) / 2.0f);
    const art::Paint color = kChestColors[index];
    // Turned by 180, so the chest's own +z points at the camera. The lock therefore sits at
    // positive z and the lid's hinge at negative z.
    Object& root = art::Group(scene, "Chest", {.at = {x, 0, kRowZ}, .facing = 180});
    root.Add<BoxCollider>(kChestSize + Vec3{0.06f, 0.3f, 0.1f}).center = {0, 0.33f, 0};
    Object& box = art::Place(root, "Box", beach::ChestBox(color));
    auto& chest = root.Add<ChestController>();
    // The lid hangs on the box and wobbles with it. Its origin is its lower back edge, so turning
    // it swings it open about the hinge.
    chest.chestLid =
        art::Place(box, "Lid", beach::ChestLid(color), {.at = {0, kChestSize.y, -kChestSize.z / 2}});
    chest.key = art::Group(root, "Lock", {.at = {0, 0.3f, kChestSize.z / 2 + 0.02f}, .facing = 180});
    chest.man = HideGroom(root, looks::Man(wedding.groom).Wearing(looks::Groom()));
    chest.shit = AddJoke(root, wedding.jokes[index]);
    Fidget(chest, box);
    return chest;
}

void AddKeys(Scene& scene, LevelController& level) {
    constexpr Vec3 kCushion{0, 0, -2.75f};
    art::Shape cushion;
    cushion.Block({0.95f, 0.12f, 0.55f}, 0x6a3cb8, 0.06f);
    cushion.Ball(0.04f, art::paint::kGold).At(0.46f, 0.06f, -0.26f).MirrorX();
    art::Place(scene, "Cushion", cushion, {.at = kCushion});
    for (int index = 0; index < LevelController::kTries; ++index) {
        // Subtracting 1 puts the keys at -0.27, 0 and 0.27, so a row of three is centred on the
        // cushion. The height of 0.17 clears the cushion's top at 0.12.
        const Vec3 at = kCushion + Vec3{0.27f * static_cast<float>(index - 1), 0.17f, 0.01f};
        level.keys.emplace_back(
            art::Place(scene, "Key", beach::Key(), {.at = at, .pitch = -12}).Add<KeyController>());
    }
}

Role& CastBride(Scene& scene, const art::Look& everyday) {
    // The veil is cut for a bun.
    const art::Look look = everyday.Wearing(looks::Bride()).WithHair(art::Hair::Bun, everyday.hairColor);
    const art::Person& bride =
        art::Woman(scene, {.at = {0, kDeckHeight, 0.6f}, .facing = 180, .scale = kGuestScale, .look = look});
    // She alone has entries for the moods between the start and the end of the level. The parents
    // are cued with those names too, without having an entry for them.
    return Role::Of(bride, {0, 0.28f, 0})
        .On("jilted", {clips::WithFace(clips::HandsOnHips(), {.angry = 1}), "Where is he?!"})
        .On("searching", {clips::Search(), "One wobbles..."})
        .On("unlocking", {clips::Think()})
        .On("fooled", {clips::Tantrum(), "", fx::Anger(*bride.head)})
        .On("found", {clips::Cheer(), "", fx::Hearts(*bride.head)})
        .On("lost", {clips::Cry(), "He got away!", fx::Tears(*bride.head)});
}

Role& CastParent(Scene& scene, float x, const art::Look& look, Clip waiting, Clip despairing) {
    const art::Person& parent = art::Someone(scene, {.at = {x, kDeckHeight, 0.75f},
                                                     .facing = 180 + 15 * x,
                                                     .scale = kGuestScale,
                                                     .look = look,
                                                     .detail = art::Detail::Low});
    return Role::Of(parent)
        .On("jilted", {std::move(waiting)})
        .On("found", {clips::Clap()})
        .On("lost", {std::move(despairing)});
}

// The end states come first, so a win or a loss overrides what the timer and the taps say. The
// answers are string literals and stay valid after the call.
const char* MoodOf(const LevelController& level, float secondsSinceOpening) {
    constexpr float kFooledSeconds = 1.6f;
    switch (level.levelState()) {
        case LevelStates::Start: return "jilted";
        case LevelStates::Win: return "found";
        case LevelStates::Fail: return "lost";
        case LevelStates::Gameplay: break;
    }
    if (!level.checkTap) return "unlocking";
    // After a chest has been opened in vain she rages for 1.6 seconds and then searches again: 0.9
    // gives "fooled", 1.6 gives "searching". While keyCount is 0 the timer has no effect.
    return level.keyCount > 0 && secondsSinceOpening < kFooledSeconds ? "fooled" : "searching";
}

}  // namespace

void BuildChestOpen(Scene& scene) {
    const Wedding& wedding = ForThisRound(kWeddings);
    beach::AddWeddingSet(scene, wedding.venue);
    AddCamera(scene, kView);
    auto& level = scene.Create("Level").Add<LevelController>();
    auto& chooser = level.GetObject().Add<RandomManChooser>();
    for (int index = 0; index < kChests; ++index) {
        // The chooser gets the grooms in the chests' order, one for each chest.
        chooser.mans.emplace_back(AddChest(scene, wedding, index).man->GetObject());
    }
    AddKeys(scene, level);

    Object& hud = art::Hud(scene);
    const art::Caption task = art::TaskBanner(hud, "🤵", "Find the hidden groom!",
                                              {.anchor = anchor::kBottom, .at = {0, 84}, .size = {480, 60}});
    Object& hint = art::TappingHint(hud, {.at = {0, -112}}, "Tap to start");
    ParticleSystem& confetti = fx::ConfettiRain(scene, {.at = {0, 4.2f, -0.5f}});

    const std::vector<Role*> cast{
        &CastBride(scene, looks::Woman(wedding.bride)),
        &CastParent(scene, -1.15f, looks::Man(8), clips::Impatient(), clips::Facepalm()),
        &CastParent(scene, 1.15f, looks::Woman(6).WithHair(art::Hair::Bun, 0xc9c8d8), clips::Disapprove(),
                    clips::Disbelief())};
    // `task` and `cast` are locals and are copied into the callback, which outlives this function.
    // The names captured by reference belong to objects of the scene.
    EachFrame(level.GetObject(), [&, task, cast, sinceOpening = 0.0f]() mutable {
        // Held at 0 while taps are not accepted, so it counts the seconds since the level last
        // began to take them, and MoodOf can time the rage from there.
        sinceOpening = level.checkTap ? sinceOpening + Time::Delta() : 0;
        for (Role* role : cast) role->Cue(MoodOf(level, sinceOpening));
        const LevelStates state = level.levelState();
        hint.SetActive(state == LevelStates::Start);
        if (state == LevelStates::Gameplay) task.label.text = "Tap a chest to open it!";
        if (state == LevelStates::Fail) task.label.text = "Out of keys!";
        if (state != LevelStates::Win) return;
        task.label.text = "The wedding is on!";
        confetti.Play();
    });
}

}  // namespace content
