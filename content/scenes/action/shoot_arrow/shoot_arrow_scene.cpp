/*
 * Assembles the level: garden, rules, camera, Cupid, five couples and the HUD. The order matters,
 * because Cupid hangs under the camera and each man looks at her head. The rules' objects hold the
 * state, and callbacks run every frame to turn it into what is seen: a man's reaction, Cupid's
 * glance, the crosshair and the banners. These callbacks capture by reference, so what they use
 * has to live as long as the scene does.
 */
#include "content/art/widgets/idle_motion.h"
#include "content/scenes/action/shoot_arrow/parts.h"
#include "content/scenes/rigs.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/action/shootarrow/couple_spawner.h"
#include "game/minigames/action/shootarrow/level_controller.h"
#include "game/minigames/action/shootarrow/random_opener.h"
#include "game/minigames/action/shootarrow/shoot_arrow.h"

// Cupid hovers over a rose garden in which the couples stand. She and the camera turn together.
namespace content {
namespace {

using namespace MiniGames::ShootArrow;
using LevelStates = LevelController::LevelStates;

constexpr Framing kView{.from = {0, 4.4f, -7}, .towards = {0.3f, -0.1f, 6}, .fieldOfView = 42};
// No man hides another from there, and the crosshair starts on none.
constexpr Vec3 kCouplePlaces[CoupleSpawner::kMostCouples] = {
    {1.15f, 0, 0.9f}, {-0.95f, 0, 2.8f}, {0.95f, 0, 6.3f}, {-1.2f, 0, 7.8f}, {2.55f, 0, 7}};
constexpr float kHeartHeight = 1.15f;

// Draws a ring of radius 54, a centre dot and four ticks from 38 to 68 pixels. Distances are in
// pixels from the middle of a 160 pixel square, so a tick with its outline reaches 68 + thickness
// + 3.5; above a thickness of 8.5 it would be cut off at the edge.
Sprite Crosshair(const std::string& name, Color color, float thickness) {
    return Sprite::Painted(name, 160, 160, [color, thickness](Vec2 uv) {
        const Vec2 point = glm::abs(uv - 0.5f) * 160.0f;
        const float radius = glm::length(point);
        // Taking absolute values and then the larger and smaller coordinate folds the picture onto
        // one eighth, so a single tick serves for all four.
        const float alongAxis = std::max(point.x, point.y);
        const float fromTick =
            glm::length(Vec2(alongAxis - std::clamp(alongAxis, 38.0f, 68.0f), std::min(point.x, point.y)));
        // Negative inside the mark and positive outside it. With thickness 3, a point on the
        // diagonal at radius 59 gives 5 - 3 = 2: beyond the colour but still opaque, so it is part
        // of the dark outline, which has faded out at 3.5.
        const float outside = std::min({std::abs(radius - 54), fromTick, radius - 3}) - thickness;
        return Lerp(color, art::palette::kInk, outside + 0.5f).WithAlpha(Clamp01(3.5f - outside));
    });
}

// Takes the options by value, so forcing low detail leaves the caller's copy alone. The FullBodyIk
// added here is what AddCouple later joins the hands with.
const art::Person& AddSweetheart(Object& parent, art::PersonOptions options) {
    options.detail = art::Detail::Low;
    const art::Person& person = art::Someone(parent, options);
    person.root->Add<RandomOpener>().outfits = person.outfits;
    person.root->Add<FullBodyIk>();
    person.face->MapBlendShape(ShootArrow::kSmittenShape, {.smile = 1, .blink = 0.25f});
    return person;
}

// Needs Cupid's head to exist already. The man hangs under the object named "man" and the woman
// directly under the couple. That name doubles as state: as long as it stays "man" he has not been
// hit.
Object& AddCouple(Scene& scene, int index, Object& cupidsHead) {
    Object& couple = Variant(scene, "Couple");
    couple.SetLocalPosition(kCouplePlaces[index]);
    // The arrow flies to this object's origin.
    Object& heart = couple.Create("man", {-0.4f, kHeartHeight, 0});
    // The object floats at heart height, so the box is shifted down by 0.15 m to cover the man
    // from the ground to 2 m.
    heart.Add<BoxCollider>(Vec3(0.85f, 2, 0.5f)).center = {0, 1 - kHeartHeight, 0};
    const art::Look his = looks::Man(index * 2);
    const art::Person& man =
        AddSweetheart(heart, {.at = {0, -kHeartHeight, 0},
                              .facing = 165,
                              .wardrobe = {his, his.Recolored(art::paint::Bright(index + 2))}});
    auto& hands = AddHeldHands(couple);
    const art::Look hers = looks::Woman(index + 1);
    const art::Person& woman =
        AddSweetheart(couple, {.at = {0.4f, 0, 0},
                               .facing = 200,
                               .wardrobe = {hers, hers.Recolored(art::paint::Bright(index + 4))}});
    hands.Join(woman.root->Get<FullBodyIk>(), man.root->Get<FullBodyIk>());

    man.animator->OnTrigger("Hit", clips::Lasting(0.6f, clips::Stagger())).Then("Smitten", clips::Propose());
    woman.animator->OnTrigger("Hit", clips::Lasting(0.7f, clips::Surprised()))
        .Then("Smitten", clips::Lovestruck());

    auto& gaze = man.root->Add<LookAtIk>();
    gaze.target = cupidsHead;
    Object& mark = heart.Create("Bullseye", {0, 0.03f, -0.3f});
    mark.Add<SpriteRenderer>(Sprite::Emoji("🎯"), 0.42f).billboard = true;
    art::Pulse(mark, 0.1f, 0.8f);
    ParticleSystem& burst = fx::HeartBurst(heart);
    ParticleSystem& hearts = fx::Hearts(*man.head, {.scale = 1.3f});
    // Once the name has changed, the gaze weight climbs to 0.8 by at most 1 a second. This comes
    // before the check on the mark, so it goes on in later frames, while hiding the mark makes the
    // bursts play only once.
    EachFrame(couple, [&] {
        if (heart.name == "man") return;
        gaze.positionWeight = MoveTowards(gaze.positionWeight, 0.8f, Time::Delta());
        if (!mark.IsActive()) return;
        mark.SetActive(false);
        burst.Play();
        hearts.Play();
    });
    return couple;
}

void AddHud(Scene& scene, const LevelController& level, ShootArrow& archer, const CoupleSpawner& spawner) {
    Object& hud = art::Hud(scene);
    // The first picture is the idle one and also the image's starting sprite, so the order counts.
    archer.targetTexts = {Crosshair("IdleCrosshair", art::palette::kWhite, 3),
                          Crosshair("LockedCrosshair", Color::Hex(0xff2f6e), 5)};
    // On the whole canvas, as the safe area's middle is not the camera's.
    archer.target = AddImage(*hud.Parent(), "Crosshair", {.size = {96, 96}}, archer.targetTexts[0]);
    Object& task =
        art::TaskBanner(hud, "💘", "Charm every man!", {.anchor = anchor::kTop, .at = {0, -140}}).root;
    Object& hint =
        art::DragHint(hud, {.anchor = anchor::kBottom, .at = {50, 135}}, {130, 0}, "Aim and let go");
    // Nothing answers the finger while she nocks the next arrow.
    Object& reloading = art::CounterPill(hud, "🏹", "Reloading",
                                         {.anchor = anchor::kBottom, .at = {130, 100}, .size = {200, 48}})
                            .root;
    const art::Caption score =
        art::CounterPill(hud, "💘", "", {.anchor = anchor::kTop, .at = {0, -122}, .size = {140, 44}});
    Object& won = art::PopInBanner(hud, "Smitten! 😍", art::Tone::Pink).root;
    ParticleSystem& confetti = fx::ConfettiRain(scene, {.at = {0.5f, 5, 3}, .scale = 1.6f});

    // `score` is a local value and is copied; the other captures are references to objects that
    // outlive this function. Capturing it by reference too would leave it dangling.
    EachFrame(level.GetObject(), [&, score] {
        const bool isOver = level.levelState() == LevelStates::Complete;
        // isWin is a count here, so two hits out of three read "2 / 3".
        score.label.text = std::to_string(archer.isWin) + " / " + std::to_string(spawner.coupleCount);
        task.SetActive(level.levelState() == LevelStates::Start);
        // Uses the state just set on the task banner, as both occupy the top of the screen and
        // only one may show.
        score.root.SetActive(!task.IsActive());
        hint.SetActive(archer.isWin == 0);
        reloading.SetActive(!archer.IsPullable() && !isOver);
        archer.target->color.a = isOver ? 0 : archer.IsPullable() ? 1 : 0.3f;
        // Confetti that is already emitting means the ending has begun, which stops the banner's
        // tween from being started anew every frame.
        if (!isOver || confetti.IsEmitting()) return;
        confetti.Play();
        TweenScale(won, 1, 0.4f).Ease(Ease::OutBack).Delay(0.5f);
    });
}

// She looks round at the player before the first shot and after the last.
void DirectCupid(const LevelController& level, const art::Person& cupid, Object& view) {
    auto& glance = cupid.root->Add<LookAtIk>();
    glance.target = view.Create("Player", {1.5f, 0, 0});
    // Leaves the body out of the look, so the turn does not disturb the pose that holds the bow.
    glance.bodyWeight = 0;
    EachFrame(*cupid.root, [&] {
        const float wanted = level.levelState() == LevelStates::Gameplay ? 0 : 1;
        // Covers the whole range in a third of a second. The smile uses the same weight, so it
        // comes and goes with the glance.
        glance.positionWeight = MoveTowards(glance.positionWeight, wanted, 3 * Time::Delta());
        cupid.face->expression = {.smile = glance.positionWeight};
    });
}

}  // namespace

void BuildShootArrow(Scene& scene) {
    art::Light(scene, art::Mood::Day).shadowRadius = 10;
    shoot_arrow::AddGarden(scene);

    Object& rules = scene.Create("Level");
    const auto& level = rules.Add<LevelController>();
    auto& archer = rules.Add<ShootArrow>();
    // Set before AddCupid, which builds her under this object.
    archer.follow = AddCamera(scene, kView).GetObject();
    archer.dragSpeed = 42;
    archer.dragSpeedLimit = 0.3f;
    // Lies outside the camera's tree, so whatever is put under it does not swing round with the
    // view.
    archer.parent = scene.Create("ArrowsInFlight");
    const art::Person& cupid = shoot_arrow::AddCupid(*archer.follow, archer);
    DirectCupid(level, cupid, *archer.follow);

    auto& spawner = rules.Add<CoupleSpawner>();
    // The index picks place, looks and colours, and the couples keep this order in the list. The
    // lights below rely on entries 3 and 4 being there.
    for (int index = 0; index < CoupleSpawner::kMostCouples; ++index)
        spawner.couples.emplace_back(AddCouple(scene, index, *cupid.head));
    // The day wears on as the garden fills: the light that is switched on last counts.
    art::Light(*spawner.couples[3], art::Mood::Sunset).shadowRadius = 10;
    Lighting& dusk = art::Light(*spawner.couples[4], art::Mood::Night);
    dusk.shadowRadius = 10;
    // This and the next lines replace values of the Night mood, so they must follow the call that
    // applies it.
    dusk.fogStart = 18;
    dusk.ambientAbove = {0.6f, 0.58f, 0.78f, 1};
    dusk.skyTop = art::Paint(0x5a3ca0);
    // Comes last, as it needs the level, the archer and the spawner, and gives the archer its
    // crosshair.
    AddHud(scene, level, archer, spawner);
}

}  // namespace content
