/*
 * Puts the runner together: three tracks with couples and courses, a cart that rides one of them,
 * and the components that hold the rules. The heroine, her followers and her collider hang under a
 * lane, and the lane under the cart, so travel along the track belongs to the cart and swerves to
 * the lane. The rules sit on one "Level" object and are handed these parts, while Direct watches
 * the level's state and moves cameras, banners and effects to match. Tracks must be laid out
 * before the cart gets its spline, and cameras added before the meter that hangs from one.
 */
#include "content/scenes/action/runner/parts.h"
#include "game/minigames/action/runner/animator_controller.h"
#include "game/minigames/action/runner/change_outfit_controller.h"
#include "game/minigames/action/runner/collect_controller.h"
#include "game/minigames/action/runner/game_events.h"
#include "game/minigames/action/runner/level_controller.h"
#include "game/minigames/action/runner/player_collison_controller.h"
#include "game/minigames/action/runner/player_movement.h"
#include "game/minigames/action/runner/random_spawner.h"
#include "game/minigames/action/runner/win_controller.h"

// A cart rides the track with the cameras; on it slides the heroine, with her followers.
namespace content {
namespace {

using namespace MiniGames::Runner;
using namespace runner;
using art::Mood;
using LevelStates = LevelController::LevelStates;

// These number the cameras in the order in which AddSwayingCameras lists their views; change the
// two together.
enum CameraIndex { kOpeningCamera, kChaseCamera, kFinaleCamera };
constexpr Framing kOpeningView{.from = {0.3f, 1.9f, -4}, .towards = {0, 1.25f, 0}, .fieldOfView = 44};
constexpr Framing kChaseView{
    .from = {0, 4.2f, -5.3f}, .towards = {0, 0.9f, 3.3f}, .fieldOfView = 54, .blendSeconds = 0.7f};
constexpr Framing kFinaleView{
    .from = {0, 2.5f, -5}, .towards = {0, 1.35f, 0}, .fieldOfView = 46, .blendSeconds = 0.9f};
// The share of her swerves that the camera follows.
constexpr float kCameraSway = 0.55f;
constexpr float kSwaySpeed = 4;

const art::Person& CastHeroine(Object& lane, ChangeOutfitController& wardrobe) {
    art::Look drab = looks::Heroine().Wearing(looks::Woman(7)).Recolored(0x8c94ac);
    drab.hair = art::Hair::Bun;
    art::Look smart = looks::Heroine().Wearing(looks::Woman(4));
    smart.hair = art::Hair::Ponytail;
    art::Look glamorous = looks::Heroine();
    glamorous.headwear = art::Headwear::Tiara;

    // The outfits follow the order of the wardrobe list, poorest first, and the lines below rely
    // on it. She starts facing the opening camera, with her back to the track, until Direct turns
    // her round.
    art::Person& heroine = art::Woman(lane, {.facing = 180, .wardrobe = {drab, smart, glamorous}});
    heroine.Wear(0);
    wardrobe.poorOutfit = {heroine.outfits[0]};
    wardrobe.normalOutfit = {heroine.outfits[1]};
    wardrobe.sexyOutfit = {heroine.outfits[2]};
    // BackToNormal and BackToSad lead to runs that exist already, so a step down reuses them. No
    // transition set here leads to Dance or Cry; they are there to be played by name.
    heroine.animator->Start("Idle", clips::WithFace(clips::ArmsCrossed(), {.sad = 1}))
        .State("SadRun", clips::SadRun(kRunSpeed))
        .Transition({.from = "Idle", .to = "SadRun", .when = {Condition::Equals("Run", 1)}})
        .OnTrigger("NormalRun", clips::Run(kRunSpeed))
        .OnTrigger("SexyRun", clips::HappyRun(kRunSpeed))
        .OnTrigger("BackToNormal", "NormalRun")
        .OnTrigger("BackToSad", "SadRun")
        .State("Dance", clips::DiscoDance())
        .State("Cry", clips::Cry());
    return heroine;
}

// The width must be no less than the height, since std::clamp is undefined when its lower bound
// exceeds its upper one.
Sprite Pill(int width, int height) {
    const Vec2 size(width, height);
    return Sprite::Painted("RunnerPill" + std::to_string(height), width, height, [size](Vec2 uv) {
        const Vec2 point = uv * size;
        const float radius = size.y / 2;
        // The nearest point on the pill's middle line. For 160 by 32 the radius is 16: alpha is 1
        // up to 14.5 pixels from that point and 0 from 15.5 on, which gives round ends and a soft
        // edge one pixel wide.
        const Vec2 spine(std::clamp(point.x, radius, size.x - radius), radius);
        return Color{1, 1, 1, Clamp01(radius - 0.5f - glm::distance(point, spine))};
    });
}

SpriteRenderer& AddSign(Object& area, Vec2 at, Sprite picture, float height, Color color, int order) {
    auto& sign = area.Create("Sign", Vec3(at, 0)).Add<SpriteRenderer>(std::move(picture), height);
    sign.material.color = color;
    sign.material.alwaysOnTop = true;
    // The signs of an area lie in one plane, so this number decides what covers what: in the bar
    // white is 1, ink 2, pink 3 and yellow 4.
    sign.sortingOrder = order;
    return sign;
}

// The bar and the three stars. They hang before the camera, in the sky, where they hide none of the track.
Object& AddGlamourMeter(Object& camera, CollectController& collect) {
    Object& area = art::Group(camera, "FillingArea", {.at = {0, 1.33f, 4}, .scale = 0.88f});
    area.SetActive(false);
    AddSign(area, {0, 0}, Pill(160, 32), 0.2f, art::palette::kWhite, 1);
    AddSign(area, {0, 0}, Pill(160, 26), 0.155f, art::palette::kInk, 2);
    collect.bar = AddSign(area, {0, 0}, Pill(160, 26), 0.155f, art::palette::kPink, 3);
    collect.bar->material.SetFloat(SpriteRenderer::kFill, 0);
    for (int star = 0; star < CollectController::kMostStars; ++star) {
        // Centred for three stars, at -0.3, 0 and 0.3; another kMostStars would need another
        // offset.
        const Vec2 at{(star - 1) * 0.3f, 0.25f};
        AddSign(area, at, Sprite::Emoji("⭐"), 0.3f, Color::Hex(0x4a3890, 0.75f), 1);
        collect.stars.emplace_back(AddSign(area, at, Sprite::Emoji("⭐"), 0.3f, art::palette::kWhite, 2));
        collect.stars.back()->material.SetFloat(SpriteRenderer::kFill, star == 0 ? 1 : 0);
    }

    // With every star lit the bar is left empty, which would look like a loss.
    SpriteRenderer& full = AddSign(area, {0, 0}, Pill(160, 26), 0.155f, art::palette::kYellow, 4);
    EachFrame(area, [&] { full.SetEnabled(collect.StarCount() == CollectController::kMostStars); });
    return area;
}

void LayOutVariants(Scene& scene, RandomSpawner& spawner, Object& heroinesHead, const Object& followers) {
    // The order decides which courses go where: collects belongs to the boardwalk, collects2 to
    // the blossom walk and collects3 to the carpet. The list is filled first because couples and
    // courses look up their places on its splines.
    spawner.spli = {Boardwalk(scene), BlossomWalk(scene), RedCarpet(scene)};
    for (int index = 0; index < 3; ++index) {
        AddCouples(*spawner.spli[index], heroinesHead, index * 3);
        spawner.spli[index]->GetObject().SetActive(index == 0);
    }
    const auto course = [&](int track, const Course& plan) -> Object& {
        return AddCourse(scene, *spawner.spli[track], plan, followers);
    };
    // Groups are stretches, and characters lanes from left to right: "+.x" has treats on the left,
    // a free middle and a bin on the right. AddCourse reads with at(), so a string of under 27
    // characters throws.
    spawner.collects = {course(0, {"+.x x.+ +x. .x+ +x. x+. .x+", 3, {"💄", "👠", "👗", "👜"}, Mood::Day}),
                        course(0, {".x+ +x. x.+ x+x +xx .x+ +x.", 3, {"💖", "👗", "🎀", "👛"}, Mood::Sunset})};
    spawner.collects2 = {course(1, {"+x. .x+ +x. x+x xx+ +x. x.+", 4, {"🌹", "👛", "💄", "👗"}, Mood::Day}),
                         course(1, {"xx+ +xx .x+ +xx x+x xx+ +xx", 4, {"💍", "👠", "💖", "👑"}, Mood::Sunset})};
    spawner.collects3 = {course(2, {".x+ +x. xx+ x+x +xx xx+ +x.", 4, {"💎", "👑", "💍", "👗"}, Mood::Night})};
    spawner.howMuschVar = 5;
}

// Puffs and sparkles for what she runs into.
void AddReactions(GameEvents& events, const art::Person& heroine) {
    ParticleSystem& puff = fx::Smoke(*heroine.root, {.at = {0, 0.9f, 0}, .scale = 0.7f});
    ParticleSystem& glitter = fx::Sparkle(*heroine.root, {.at = {0, 1, 0}});
    ParticleSystem& muck = fx::Splash(*heroine.root, {.at = {0, 0.6f, 0.4f}}, Color::Hex(0x86b02c));
    ParticleSystem& disgust = fx::Reaction(*heroine.head, "🤢", {.at = {0.5f, -0.4f, 0}});
    // Else the particles would be left behind as she runs.
    for (ParticleSystem* effect : {&puff, &glitter, &muck, &disgust}) effect->space = ParticleSpace::Local;
    events.onChangeTrigger.Add(heroine, [&](int stars) {
        puff.Play();
        if (stars == CollectController::kMostStars) glitter.Play();
    });
    events.onBackChangeTrigger.Add(heroine, [&](int) {
        puff.Play();
        glitter.Stop();
    });
    events.onEnemyTrigger.Add(heroine, [&](int) {
        muck.Play();
        disgust.Play();
    });
}

// The followers swing round with her, or they would hide her, and the second row fans out to be seen.
void GatherRound(const WinController& gate) {
    // The men turn about their parent's origin, where she stands: a place at x -0.62, z -0.75
    // swings to 0.62, 0.75, which is beyond her as the finale camera sees it.
    TweenLocalRotate(*gate.manParent, {0, 180, 0}, 1);
    // The second row begins at index 2, so with two men or fewer nothing moves here.
    for (std::size_t index = 2; index < gate.mans.size(); ++index)
        TweenLocalMove(*gate.mans[index], Axis::X, index % 2 == 0 ? -1.2f : 1.2f, 0.7f).Delay(0.3f);
}

// They ride the cart, and go some of the way with each swerve.
CameraController& AddSwayingCameras(Object& lane) {
    // Made under the cart and not under the lane, which would hand it the whole swerve. With the
    // lane at x = 1 the rig settles at 0.55, and it moves at 4 metres a second at most, so a
    // sudden swerve is smoothed.
    Object& rig = lane.Parent()->Create("CameraRig");
    EachFrame(rig, [&] {
        const Vec3 wanted = lane.LocalPosition() * kCameraSway;
        rig.SetLocalPosition(MoveTowards(rig.LocalPosition(), wanted, kSwaySpeed * Time::Delta()));
    });
    return AddCameras(rig, {kOpeningView, kChaseView, kFinaleView});
}

// Across her shins: the hand that hangs below the stroke then leaves her feet and the task line in view.
constexpr Placement kSwipeHintPlace{.anchor = anchor::kBottom, .at = {0, 320}};

// Clears the signs away as she turns to run, and stages the ending.
void Direct(const LevelController& level, const WinController& gate, const art::Person& heroine,
            CameraController& cameras) {
    Object& lane = *heroine.root->Parent();
    Object& hud = art::Hud(level.GetScene());
    Object& task = art::TaskBanner(hud, "💄", "Glam up, steal the men!").root;
    Object& hint = art::SwipeHint(hud, kSwipeHintPlace, {260, 0}, true);
    Object& wish = art::ThoughtBalloon(*heroine.head, "I need a makeover!").root;
    Object& won = art::PopInBanner(hud, "All yours! 😍", art::Tone::Green).root;
    Object& lost = art::PopInBanner(hud, "All alone! 😭", art::Tone::Red).root;
    ParticleSystem& confetti = fx::ConfettiRain(lane, {.at = {0, 4, 0}});
    ParticleSystem& tears = fx::Tears(*heroine.head);

    // The state last shown is kept in the lambda, so a change is acted on once and not in each
    // frame that it lasts.
    EachFrame(level.GetObject(), [&, shown = LevelStates::Start]() mutable {
        if (level.levelState == shown) return;
        shown = level.levelState;
        if (shown == LevelStates::Gameplay) {
            cameras.ChangeCamera(kChaseCamera);
            TweenLocalRotate(*heroine.root, {0, 0, 0}, 0.25f);
            wish.SetActive(false);
            // The touch that it asked for has come, and in the chase view it would lie over her.
            TweenScale(hint, 0, 0.2f);
            TweenScale(task, 0, 0.3f).Ease(Ease::InBack).Delay(1);
            return;
        }
        // A change to anything but Gameplay gets here and counts as the end, and anything but Win
        // as a loss. A new value in LevelStates would therefore need a branch of its own above.
        cameras.ChangeCamera(kFinaleCamera);
        level.fillingArea->SetActive(false);
        TweenScale(shown == LevelStates::Win ? won : lost, 1, 0.4f).Ease(Ease::OutBack).Delay(0.5f);
        (shown == LevelStates::Win ? confetti : tears).Play();
        TweenLocalMove(lane, Axis::X, 0, 0.8f).Ease(Ease::InOutSine);
        GatherRound(gate);
    });
}

}  // namespace

void BuildRunner(Scene& scene) {
    Object& rules = scene.Create("Level");
    auto& cart = scene.Create("Cart").Add<SplineFollower>();
    // The splines start 8 metres early, so this puts the cart on the starting line.
    cart.position = kRunUp;
    Object& lane = cart.GetObject().Create("Player");
    const art::Person& heroine = CastHeroine(lane, rules.Add<ChangeOutfitController>());
    rules.Add<AnimatorController>().animator = heroine.animator;
    AddReactions(rules.Add<GameEvents>(), heroine);

    auto& movement = rules.Add<PlayerMovement>();
    movement.follower = cart;
    movement.player = lane;
    movement.speed = kRunSpeed;
    // The middles of the outer lanes lie at -1 and 1, so this limit matches them.
    movement.limit = kLaneWidth;
    movement.dragSpeed = 4;
    movement.dragSpeedLimit = 0.3f;

    Object& followers = lane.Create("Followers");
    auto& collect = rules.Add<CollectController>();
    collect.pos = {followers.Create("Slot", {-0.62f, 0, -0.75f}),
                   followers.Create("Slot", {0.62f, 0, -0.75f})};
    collect.barLoadNum = 0.15f;
    collect.follower = cart;

    auto& level = rules.Add<LevelController>();
    CameraController& cameras = AddSwayingCameras(lane);
    level.fillingArea = AddGlamourMeter(cameras.virtualCameras[kChaseCamera]->GetObject(), collect);
    Object& body = lane.Create("Body", {0, 0.9f, 0});
    // Half of her 0.5 and half of a bin's 0.4 make a reach of 0.45 across; along the track 0.25 +
    // 0.25 makes 0.5. The kHerReach constants in courses.cpp must be no smaller, or a bin could be
    // bowled over while she can still run into it.
    level.playerCollid = body.Add<BoxCollider>(Vec3(0.5f, 1.6f, 0.5f));
    level.playerCollid->isTrigger = true;
    level.playerCollid->SetEnabled(false);
    body.Add<PlayerCollisonController>().follower = cart;

    auto& spawner = rules.Add<RandomSpawner>();
    spawner.follower = cart;
    LayOutVariants(scene, spawner, *heroine.head, followers);
    cart.spline = spawner.spli[0];

    auto& gate = rules.Add<WinController>();
    gate.manParent = followers;
    gate.follower = cart;
    gate.player = heroine.animator;
    Direct(level, gate, heroine, cameras);
}

}  // namespace content
