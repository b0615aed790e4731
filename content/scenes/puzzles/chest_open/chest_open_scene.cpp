#include "content/art/clips/stock.h"
#include "content/scenes/puzzles/chest_open/beach.h"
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

constexpr Framing kView{.from = {0, 4.1f, -6.6f}, .towards = {0, 0.82f, 0}, .fieldOfView = 40};

struct ChestPlan {
    Vec3 at;
    art::Paint color;
    std::string_view joke;
};

constexpr ChestPlan kChests[] = {{{-0.82f, kDeckHeight, 0.35f}, 0x8a58e0, "🐙"},
                                 {{0.82f, kDeckHeight, 0.35f}, 0xf0485a, "🐔"},
                                 {{-0.6f, 0, -0.95f}, 0x2f98e8, "💩"},
                                 {{0.6f, 0, -0.95f}, 0x30b878, "🦀"}};

// No chest could hold him, so he waits with all but his head below its floor.
Animator& HideGroom(Object& chest) {
    const art::Person& groom = art::Man(chest, {.look = looks::Groom()});
    const clips::Pose hidden = clips::Pose().Shift({0, -1.42f, 0}).Face(clips::kFrightened);
    const clips::Pose caught = clips::Pose().Hands(clips::kPalmForward).Face(clips::kFrightened);
    groom.animator->Start("Hidden", clips::Keys(hidden).Hold(1).Once())
        .OnTrigger("Up", clips::Keys(hidden).Hold(0.2f).To(0.45f, caught, clips::Pace::Snap).Once())
        .Then("Caught", clips::HandsUp());
    Role& role = Role::Of(groom).On("found", {clips::HandsUp(), "I... do?", fx::Sweat(*groom.head)});
    Animator& animator = *groom.animator;
    EachFrame(*groom.root, [&] {
        if (animator.IsIn("Caught")) role.Cue("found");
    });
    groom.root->SetActive(false);
    return animator;
}

Object& AddJoke(Object& chest, std::string_view emoji) {
    constexpr float kHeight = 0.6f;
    Object& joke = Variant(chest, "Joke");
    art::PlaceBackdrop(joke, "Spring", beach::Spring(kHeight));
    joke.Create("Face", {0, kHeight + 0.1f, 0.15f})
        .Add<SpriteRenderer>(Sprite::Emoji(emoji), 0.5f)
        .billboard = true;
    joke.SetLocalScale(0);
    EachFrame(joke, [&joke, age = 0.0f]() mutable {
        age += Time::Delta();
        joke.SetLocalScale(Eased(Ease::OutBack, Clamp01(2.5f * age - 0.4f)));
        joke.SetLocalEulerAngles({0, 0, 14 * std::sin(9 * age) / (1 + age)});
    });
    return joke;
}

void Fidget(const ChestController& chest, Object& box) {
    constexpr float kPeriod = 2.8f;
    constexpr float kSeconds = 0.5f;
    EachFrame(box, [&, age = 0.0f]() mutable {
        age += Time::Delta();
        const float into = std::fmod(age, kPeriod) - (kPeriod - kSeconds);
        const bool stirs = into > 0 && chest.HidesTheMan() && chest.isClickble;
        box.SetLocalEulerAngles({0, 0, stirs ? 2.5f * std::sin(glm::radians(720 * into / kSeconds)) : 0});
    });
}

ChestController& AddChest(Scene& scene, const ChestPlan& plan) {
    Object& root = art::Group(scene, "Chest", {.at = plan.at, .facing = 180});
    root.Add<BoxCollider>(kChestSize + Vec3{0.1f, 0.2f, 0.05f}).center = {0, 0.33f, 0};
    Object& box = art::Place(root, "Box", beach::ChestBox(plan.color));
    auto& chest = root.Add<ChestController>();
    chest.chestLid =
        art::Place(box, "Lid", beach::ChestLid(plan.color), {.at = {0, kChestSize.y, -kChestSize.z / 2}});
    chest.key = art::Group(root, "Lock", {.at = {0, 0.3f, kChestSize.z / 2 + 0.02f}, .facing = 180});
    chest.man = HideGroom(root);
    chest.shit = AddJoke(root, plan.joke);
    Fidget(chest, box);
    return chest;
}

void AddKeys(Scene& scene, LevelController& level) {
    constexpr Vec3 kCushion{0, 0, -1.72f};
    art::Shape cushion;
    cushion.Block({0.95f, 0.12f, 0.55f}, 0x6a3cb8, 0.06f);
    cushion.Ball(0.04f, art::paint::kGold).At(0.46f, 0.06f, -0.26f).MirrorX();
    art::Place(scene, "Cushion", cushion, {.at = kCushion});
    for (int index = 0; index < LevelController::kTries; ++index) {
        const Vec3 at = kCushion + Vec3{0.27f * static_cast<float>(index - 1), 0.17f, 0.01f};
        level.keys.emplace_back(
            art::Place(scene, "Key", beach::Key(), {.at = at, .pitch = -12}).Add<KeyController>());
    }
}

Role& CastBride(Scene& scene) {
    const art::Person& bride =
        art::Woman(scene, {.at = {0, kDeckHeight, 0.85f}, .facing = 180, .look = looks::Bride()});
    return Role::Of(bride)
        .On("jilted", {clips::WithFace(clips::HandsOnHips(), {.angry = 1}), "Where is he?!"})
        .On("searching", {clips::Search(), "One wobbles..."})
        .On("unlocking", {clips::Think()})
        .On("fooled", {clips::Tantrum(), "", fx::Anger(*bride.head)})
        .On("found", {clips::Cheer(), "", fx::Hearts(*bride.head)})
        .On("lost", {clips::Cry(), "He got away!", fx::Tears(*bride.head)});
}

Role& CastParent(Scene& scene, float x, const art::Look& look, Clip waiting, Clip despairing) {
    const art::Person& parent = art::Someone(
        scene,
        {.at = {x, kDeckHeight, 1.15f}, .facing = 180 + 15 * x, .look = look, .detail = art::Detail::Low});
    return Role::Of(parent)
        .On("jilted", {std::move(waiting)})
        .On("found", {clips::Clap()})
        .On("lost", {std::move(despairing)});
}

const char* MoodOf(const LevelController& level, float secondsSinceOpening) {
    constexpr float kFooledSeconds = 1.6f;
    switch (level.levelState()) {
        case LevelStates::Start: return "jilted";
        case LevelStates::Win: return "found";
        case LevelStates::Fail: return "lost";
        case LevelStates::Gameplay: break;
    }
    if (!level.checkTap) return "unlocking";
    return level.keyCount > 0 && secondsSinceOpening < kFooledSeconds ? "fooled" : "searching";
}

}  // namespace

void BuildChestOpen(Scene& scene) {
    beach::AddWeddingSet(scene);
    AddCamera(scene, kView);
    auto& level = scene.Create("Level").Add<LevelController>();
    auto& chooser = level.GetObject().Add<RandomManChooser>();
    for (const ChestPlan& plan : kChests) chooser.mans.emplace_back(AddChest(scene, plan).man->GetObject());
    AddKeys(scene, level);

    Object& hud = art::Hud(scene);
    const art::Caption task = art::TaskBanner(hud, "🤵", "Find the hidden groom!",
                                              {.anchor = anchor::kBottom, .at = {0, 84}, .size = {480, 60}});
    Object& hint = art::TappingHint(hud, {.at = {0, -130}}, "Tap to start");
    ParticleSystem& confetti = fx::ConfettiRain(scene, {.at = {0, 3.6f, 0}});

    const std::vector<Role*> cast{
        &CastBride(scene), &CastParent(scene, -1.3f, looks::Man(8), clips::Impatient(), clips::Facepalm()),
        &CastParent(scene, 1.3f, looks::Woman(6).WithHair(art::Hair::Bun, 0xc9c8d8), clips::Disapprove(),
                    clips::Disbelief())};
    EachFrame(level.GetObject(), [&, task, cast, sinceOpening = 0.0f]() mutable {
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
