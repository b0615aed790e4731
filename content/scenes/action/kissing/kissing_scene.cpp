/*
 * Wires up a timing game in which a heart flies from the player's hand to a man's chest or goes
 * wide, followed by an ending after a hit. BuildKissing creates the cast, the ending, the level,
 * the timing bar and the heart in turn, and joins them by filling in fields of the game's
 * controllers. Callbacks then watch shared state each frame, such as isTouched, the heart's alpha
 * and the level state, and derive pictures, banners and particles from it. AddCommentary comes
 * last because it dereferences the slider controller and its heart renderer.
 */
#include "content/art/widgets/idle_motion.h"
#include "content/scenes/action/kissing/sets.h"
#include "content/scenes/rigs.h"
#include "content/scenes/stage.h"
#include "engine/physics/collider.h"
#include "game/minigames/action/kissing/kiss_control.h"
#include "game/minigames/action/kissing/level_controller.h"
#include "game/minigames/action/kissing/slider_controller.h"

// A funfair: the player stands in front on the left, and the couple hold hands behind her on the right.
namespace content {

namespace {

using namespace MiniGames::Kissing;

constexpr Framing kView{.from = {0.2f, 2.05f, -6}, .towards = {0.2f, 1.1f, 0}, .fieldOfView = 40};
constexpr Framing kCloseView{
    .from = {0.3f, 1.85f, -5.6f}, .towards = {0.17f, 1.25f, 0}, .fieldOfView = 38, .blendSeconds = 2};
constexpr Vec3 kHerPlace{-0.45f, 0, -0.45f};
constexpr Vec3 kHisPlace{0.38f, 0, 0.9f};
constexpr Vec3 kPartnersPlace{1.08f, 0, 0.9f};
// This comes to (-0.17, 1.42, -0.5), and the chest to (0.38, 1.12, 0.65). LoopingFlight measures
// progress along z between the two, so their z values must differ.
constexpr Vec3 kHerHand = kHerPlace + Vec3(0.28f, 1.42f, -0.05f);
constexpr Vec3 kHisChest = kHisPlace + Vec3(0, 1.12f, -0.25f);
// The zone covers -1 to 91 on the bar. As the marker's collider is 12 wide, the two overlap while
// the marker's centre is between -7 and 97.
constexpr float kZoneMiddle = 45;
constexpr float kZoneWidth = 92;

// Holds references only, so a copy still names the same three people. AddEnding relies on that.
struct Cast {
    art::Person& player;
    art::Person& man;
    art::Person& partner;
};

art::Person& CastPlayer(Scene& scene) {
    art::Person& player = art::Woman(scene, {.at = kHerPlace, .facing = 122, .look = looks::Heroine()});
    player.root->Add<FullBodyIk>();
    player.animator->Start("Flirt", clips::Mirrored(clips::Flirt()))
        .OnTrigger("kiss", clips::Lasting(1.4f, clips::Mirrored(clips::BlowKiss())))
        .Fade(0.12f)
        .Then("Flirt");
    return player;
}

Cast CastEveryone(Scene& scene) {
    art::Person& player = CastPlayer(scene);
    Object& couple = scene.Create("Couple");
    art::Person& man =
        art::Man(couple, {.at = kHisPlace,
                          .facing = 170,
                          .wardrobe = {looks::Man(1), looks::Man(2), looks::Man(4), looks::Man(6)}});
    Object& kiss = couple.Create("Kiss");
    art::Person& partner = art::Woman(couple, {.at = kPartnersPlace, .facing = 200, .look = looks::Wife()});

    AddHeldHands(couple).Join(partner.root->Add<FullBodyIk>(), man.root->Add<FullBodyIk>());
    AddKiss(kiss, *partner.root, *man.root);
    man.root->Add<LookAtIk>().target = player.head;
    fx::Hearts(*man.head).GetObject().name = "HeartStream";
    // After one second "Hit" leads on to "Follow". Nothing in this chain leads to "Kiss";
    // AddEnding plays that state once he is close enough.
    man.animator->OnTrigger("Hit", clips::FirstSeconds(1, clips::Lovestruck()))
        .Then("Follow", clips::Walking(clips::Lovestruck(), clips::Walk(0.8f)))
        .State("Kiss", clips::Kiss());
    partner.animator->Start("Happy", clips::WithFace(clips::HandOnHip(), {.smile = 1}))
        .OnTrigger("Hit", clips::Surprised())
        .Then("Cry", clips::Cry());
    return {player, man, partner};
}

// Where a kiss that hits is drawn while the heart itself is at that point of its straight flight: it loops
// through the sky and comes in below his face. The heart slows down as it goes, and this undoes that.
Vec3 LoopingFlight(const Vec3& straight) {
    constexpr Vec3 kOutwards{1.1f, 3.9f, 0};
    constexpr Vec3 kInwards{-1.1f, 1.4f, 0.3f};
    // Inverts an ease-out of the form 1 - (1 - t)^2: three quarters of the way along, time is 1 -
    // sqrt(0.25) = 0.5. The clamp keeps the square root's argument from going negative if the
    // heart overshoots.
    const float time = 1 - std::sqrt(1 - Clamp01(InverseLerp(kHerHand.z, kHisChest.z, straight.z)));
    // The nested Lerps evaluate a cubic Bezier curve from hand to chest, with kOutwards and
    // kInwards as control points that pull the curve without lying on it. At time 0.5 it passes
    // near (0.03, 2.31, 0.13), well above both ends.
    const Vec3 aloft = Lerp(kOutwards, kInwards, time);
    return Lerp(Lerp(Lerp(kHerHand, kOutwards, time), aloft, time),
                Lerp(aloft, Lerp(kInwards, kHisChest, time), time), time);
}

// The heart's parent lies so that the end of its flight is his chest.
void AddHeart(Scene& scene, SliderController& shots) {
    // The destination is local to this parent, so subtracting it from the chest makes the two
    // cancel. A change to kHisPlace then carries the end of the flight along.
    Object& heart = scene.Create("Flight", kHisChest - SliderController::kHeartDestination).Create("Heart");
    heart.SetPosition(kHerHand);
    // A separate child, so that what is seen can leave the heart's path: the heart itself keeps to
    // its straight flight, and only the picture loops on a hit.
    Object& picture = heart.Create("Picture");
    art::Pulse(picture, 0.14f, 0.4f);
    EachFrame(picture, [&] {
        const bool isMiss = !shots.isTouched;
        picture.SetPosition(isMiss ? heart.Position() : LoopingFlight(heart.Position()));
    });
    shots.heart = heart;
    shots.heartRenderer = picture.Add<SpriteRenderer>(Sprite::Emoji("💖"), 0.36f);
    // Alpha also tells whether a heart is in flight: AddCommentary takes anything above 0 as
    // flying, so it has to start at 0.
    shots.heartRenderer->material.color.a = 0;
    shots.heartRenderer->material.alwaysOnTop = true;
    for (const Vec3& wide : {Vec3(0.2f, 3, 0.9f), Vec3(1.1f, 2.9f, 0.9f), Vec3(1, 0.1f, -0.6f)})
        shots.poses.emplace_back(scene.Create("Wide", wide));
}

SliderController& AddTimingBar(Object& hud, LevelController& level) {
    // The extra 60 leaves 30 of track beyond the marker's centre when it is at -kMarkerEnd or
    // kMarkerEnd.
    const Placement track{
        .anchor = anchor::kBottom, .at = {0, 118}, .size = {2 * LevelController::kMarkerEnd + 60, 50}};
    Object& bar = art::Panel(hud, track, art::Tone::Dark, 25).GetObject();
    level.barGroup = bar.Add<CanvasGroup>();
    level.barGroup->alpha = 0;
    art::Label(bar, "Tap when it's on the heart!", {.at = {0, 76}}, 32);

    Object& zone =
        art::Panel(bar, {.at = {kZoneMiddle, 0}, .size = {kZoneWidth, 50}}, art::Tone::Pink, 14).GetObject();
    zone.name = "heartArea";
    zone.Add<BoxCollider2D>(Vec2(kZoneWidth, 50));
    art::Pulse(art::Icon(zone, "❤️", {.size = {72, 72}}).GetObject(), 0.08f, 0.7f);

    Object& marker =
        art::Panel(bar, {.at = {-LevelController::kMarkerEnd, 0}, .size = {16, 84}}, art::Tone::Gold, 8)
            .GetObject();
    art::Icon(marker, "💋", {.at = {0, -42}, .size = {48, 48}});
    // Narrower than the drawn marker by 2 on each side, so the picture can just touch the zone
    // before the colliders meet.
    marker.Add<BoxCollider2D>(Vec2(12, 84));
    auto& shots = marker.Add<SliderController>();
    shots.slider = marker;
    return shots;
}

// Says how each kiss went, and trails sparkles behind it.
void AddCommentary(Object& hud, const LevelController& level) {
    // Above the kiss's flight.
    constexpr Placement kCommentPlace{.anchor = anchor::kTop, .at = {0, -145}};
    const SliderController& shots = *level.sliderController;
    Object& missed = art::PopInBanner(hud, "Missed! 🙈", art::Tone::Blue, kCommentPlace).root;
    Object& perfect = art::PopInBanner(hud, "Perfect! 😘", art::Tone::Pink, kCommentPlace).root;
    ParticleSystem& trail = fx::Sparkle(shots.heartRenderer->GetObject(), {.scale = 0.5f});
    // Both captured values last from frame to frame: wasHit latches the success, and
    // missShownUntil is a deadline that starts in the past.
    EachFrame(hud, [&, wasHit = false, missShownUntil = 0.0f]() mutable {
        const bool isFlying = shots.heartRenderer->material.color.a > 0;
        isFlying ? trail.Play() : trail.Stop();
        // Pushed forward in each frame of a missed flight, so the banner stays for half a second
        // after the heart is gone.
        if (isFlying && !shots.isTouched) missShownUntil = Time::Now() + 0.5f;
        const bool isMissShown = Time::Now() < missShownUntil && !wasHit;
        // At 8 per second the banner grows or shrinks fully in 0.125 seconds. This stands before
        // the early return so that it can still shrink after a hit.
        missed.SetLocalScale(MoveTowards(missed.LocalScale().x, isMissShown ? 1 : 0, 8 * Time::Delta()));
        if (wasHit || level.levelState() != LevelStates::WaitForNext) return;
        wasHit = true;
        MiniGames::PopUp(perfect);
        TweenScale(level.barGroup->GetObject(), 0, 0.3f).Ease(Ease::InBack).Delay(0.9f);
    });
}

// He is struck, walks over and is kissed, while his partner weeps.
void AddEnding(Scene& scene, const Cast& cast, CameraController& cameras) {
    KissingRig& rig = AddKiss(scene.Create("TheirKiss"), *cast.player.root, *cast.man.root);
    rig.SetEnabled(true);
    ParticleSystem& burst = fx::HeartBurst(scene, {.at = kHisChest});
    ParticleSystem& tears = fx::Tears(*cast.partner.head);
    ParticleSystem& heartbreak = fx::BrokenHearts(*cast.partner.head);
    ParticleSystem& romance = fx::Playing(fx::Hearts(*cast.partner.head, {.scale = 0.7f}));
    // cast is captured by value because it refers to a local of BuildKissing, which is gone when
    // later frames run this callback.
    EachFrame(rig.GetObject(), [&, cast] {
        // The partner's hearts double as a latch: once they are stopped the condition is false, so
        // the burst and the camera change happen once. Camera 1 is kCloseView.
        if (cast.man.animator->IsIn("Hit") && romance.IsEmitting()) {
            romance.Stop();
            burst.Play();
            cameras.ChangeCamera(1);
        }
        if (cast.partner.animator->IsIn("Cry")) {
            tears.Play();
            heartbreak.Play();
        }
        // The weight goes from 0 at a distance of 1 to full at 0.7. He starts about 1.58 away from
        // her, and BesideHer is about 0.65 away, so the walk ends at full weight.
        rig.weight = art::Ramp(1, 0.7f, glm::distance(cast.man.root->Position(), kHerPlace));
        // Without the test for "Kiss", the clip and her turn would start afresh in each frame that
        // he stands close.
        if (rig.weight > 0.5f && !cast.man.animator->IsIn("Kiss")) {
            cast.man.animator->Play("Kiss");
            TweenRotate(*cast.player.root, {0, 100, 0}, 0.4f);
        }
    });
}

}  // namespace

void BuildKissing(Scene& scene) {
    kissing::Funfair(scene);
    const Cast cast = CastEveryone(scene);
    AddEnding(scene, cast, AddCameras(scene, {kView, kCloseView}));

    auto& level = scene.Create("Level").Add<LevelController>();
    level.man = cast.man.outfits;
    auto& reaction = scene.Create("Reaction").Add<KissControl>();
    reaction.male = cast.man.root;
    // A little past her, as the level ends while he is still slowing down.
    reaction.malePos =
        art::Group(scene, "BesideHer", {.at = kHerPlace + Vec3(0.47f, 0, -0.45f), .facing = 262});

    Object& hud = art::Hud(scene);
    level.task = {art::StartBanner(hud, "💋", "Blow him a kiss!").root};
    Object& you = art::YouMarker(*cast.player.head);
    // Polled each frame, so the marker goes as soon as the level leaves Start and would come back
    // if it returned there.
    EachFrame(level.GetObject(), [&] { you.SetActive(level.levelState() == LevelStates::Start); });
    SliderController& shots = AddTimingBar(hud, level);
    shots.woman = cast.player.animator;
    shots.male = cast.man.root;
    AddHeart(scene, shots);
    level.sliderController = shots;
    AddCommentary(hud, level);
}

}  // namespace content
