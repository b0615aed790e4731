/*
 * Builds the scene in which the player blows kisses at a man whose partner stands beside him.
 * AddCast makes the three people and their animator states; AddFlirt, AddWatch and AddEndings then
 * add the controllers that drive them. The order matters: the watch needs the lamp holder from
 * AddFlirt, and the endings need the IK components of both. The gaze at the phone is shared by the
 * watch, the endings and the reactions, which read its weight as a measure of how absorbed the
 * partner is.
 */
#include "content/art/clips/stock.h"
#include "content/scenes/pranks/collapsed_widgets.h"
#include "content/scenes/pranks/dokelette/sets.h"
#include "content/scenes/pranks/hold_coach.h"
#include "content/scenes/rigs.h"
#include "game/minigames/pranks/dokelette/animator_controller.h"
#include "game/minigames/pranks/dokelette/random_spawner.h"
#include "game/minigames/pranks/dokelette/touch_controller.h"
#include "game/minigames/pranks/dokelette/woman_head_controller.h"

// A couple hand in hand, she on the left with her phone, and the player on the right.
namespace content {
namespace {

using namespace MiniGames::Dokelette;
using art::Shape;

constexpr Framing kView{.from = {0.06f, 2.3f, -6.15f}, .towards = {0.06f, 1.2f, 0}};
// The toy pops just before the other two are told to react.
constexpr float kSlowDraw = 1.6f;

// Holds references, so a copy of a Cast still means the same three people.
struct Cast {
    const art::Person& player;
    const art::Person& man;
    const art::Person& partner;
};

// She frowns over the phone in her right hand.
Clip Suspicious() {
    // The hand comes up in front of the chest, where AddFlirt puts the phone into it.
    const clips::Hand onPhone{{0.13f, 1.14f, 0.27f}, {-0.3f, 0.3f, 1}, clips::kIn, 0.55f};
    const clips::Pose pose = clips::Leaning().Right(onPhone).Face({.angry = 0.7f});
    return clips::Keys(pose).Rest();
}

Cast AddCast(Scene& scene) {
    const Cast cast{
        art::Woman(scene, {.at = {0.64f, 0, -0.15f}, .facing = -128, .look = looks::Heroine()}),
        art::Man(scene, {.at = {0.02f, 0, 0.55f},
                         .facing = 178,
                         .wardrobe = {looks::Man(0), looks::Man(2), looks::Man(3), looks::Man(4)}}),
        art::Woman(scene, {.at = {-0.62f, 0, 0.3f}, .facing = 162, .look = looks::Woman(5)})};
    // "Blow" is both an integer and a state: 1 leads from "Innocent" into the looping kiss, and 0
    // leads back. The hold coach asks for the state by this name. After "Shoot" she staggers and
    // then stays in "Surrender".
    cast.player.animator->Start("Innocent", clips::Shy())
        .OnTrigger("Kiss", clips::Kiss())
        .OnTrigger("Shoot", clips::Stagger())
        .Then("Surrender", clips::HandsUp())
        .State("Blow", clips::Looping(clips::Lasting(1.2f, clips::BlowKiss())))
        .Transition({.from = "Innocent", .to = "Blow", .when = {Condition::Equals("Blow", 1)}})
        .Transition({.from = "Blow", .to = "Innocent", .when = {Condition::Equals("Blow", 0)}});
    // The man answers to the same "Kiss" and "Shoot" triggers as the player, each with his own
    // clip.
    cast.man.animator->OnTrigger("Kiss", clips::Kiss()).OnTrigger("Shoot", clips::Scared());
    cast.man.face->MapBlendShape(AnimatorController::kCharmedShape, {.smile = 1, .open = 0.5f})
        .MapBlendShape(AnimatorController::kFrightenedShape, clips::kFrightened);
    const Clip shot = clips::ShootToy();
    // The clip is stretched by kSlowDraw, so one of 1 second would last 1.6. Its events come later
    // by the same factor, and with them the flag.
    cast.partner.animator->Start("Suspicious", Suspicious())
        .OnTrigger("Cry", clips::Cry())
        .OnTrigger("Shoot", clips::Lasting(shot.length * kSlowDraw, shot));
    return cast;
}

// It points along the fingers, and pops a flag and confetti.
Object& AddToyGun(const art::Person& owner) {
    Shape toy;
    toy.Block({0.04f, 0.12f, 0.05f}, 0xff8a3c);
    toy.Ball({0.05f, 0.055f, 0.1f}, 0x9a5cf0).At(0, 0.14f, 0.04f).Glossy();
    toy.Cone(0.025f, 0.055f, 0.14f, 0x30c8f0).Turned(90, 0, 0).At(0, 0.14f, 0.11f).Glossy();
    // The toy is modelled under the owner's root first and then moved into her right hand. What
    // follows is added to the gun, so it moves and hides with it.
    Object& gun = art::Hold(owner, Side::Right, art::Place(*owner.root, "ToyGun", toy));

    Shape cloth;
    cloth.Rod({0, 0, 0}, {0, 0, 0.28f}, 0.007f, art::paint::kWhite);
    cloth.Box({0.006f, 0.2f, 0.25f}, 0xff4f8a, 0.002f).At(0, -0.1f, 0.15f);
    // The flag starts at scale zero at the muzzle, and the confetti shares its position. Both are
    // children of the gun, so the local position serves for either.
    Object& flag = art::Place(gun, "Flag", cloth, {.at = {0, 0.14f, 0.24f}, .scale = 0});
    // The picture sits at x = 0.006, just outside the cloth, whose half thickness is 0.003, so the
    // two surfaces do not coincide.
    art::Decal(flag, "💥", 0.18f, {.at = {0.006f, -0.1f, 0.15f}, .facing = 90});
    ParticleSystem& confetti = fx::Confetti(gun, {.at = flag.LocalPosition(), .scale = 0.5f});
    confetti.direction = {0, 0.6f, 1};
    // The event's text is not looked at, so any clip event of the owner's animator opens the flag.
    // A further event in one of her clips would open it too.
    owner.animator->onClipEvent.Add(gun, [&flag, &confetti](const std::string&) {
        TweenScale(flag, 1, 0.25f).Ease(Ease::OutBack);
        confetti.Play();
    });
    gun.SetActive(false);
    return gun;
}

// A disc over the partner's head, green while it is safe.
SpriteRenderer& AddWatchLamp(Object& holder) {
    // Three layers face the camera at the same point, so their sorting order alone decides which
    // is in front: rim, lamp, eyes. The lamp is slightly smaller than the disc behind it, which
    // leaves the rim visible.
    const auto addLayer = [&](Sprite picture, float size, int order) -> SpriteRenderer& {
        auto& layer = holder.Create("Layer").Add<SpriteRenderer>(std::move(picture), size);
        layer.billboard = true;
        layer.sortingOrder = order;
        return layer;
    };
    addLayer(Sprite::Disc(), 0.34f, 1);
    SpriteRenderer& lamp = addLayer(Sprite::Disc(), 0.31f, 2);
    addLayer(Sprite::Emoji("👀"), 0.21f, 3);
    // Only the middle layer is coloured and returned, and AddWatch hands it to the controller
    // together with the two colours.
    lamp.material.color = art::palette::kRed;
    return lamp;
}

void AddBalloon(TouchController& touch, Object& head) {
    const art::Caption balloon = art::SpeechBalloon(head, "", {0, 0.3f, 0});
    // Collapse moves the label under another parent but does not replace it, so balloon.label can
    // still be used afterwards.
    touch.baloon = Collapse(balloon.root, TouchController::kOpenBalloonScale);
    touch.baloonText = balloon.label;
    touch.texttes = {"Are you wifi? I feel a connection.", "Oops, I dropped a kiss!",
                     "Is her phone your rival too?",       "Me? Just yawning.",
                     "Blink twice if you're bored.",       "I'm only airing my lips.",
                     "Nice shoes. Run away in them?",      "Catch! There's more."};
}

// Pins both feet where they stand now. The targets belong to the scene and not to the body, so the
// feet stay put when the body is pulled about. The person must already be in her final place, as
// the ankle positions are worked out only once.
void PlantFeet(Scene& scene, LimbIk& legs) {
    for (const Side side : kBothSides) {
        const Vec3 ankle = legs.GetObject().TransformPoint(Mirrored(side, {0.105f, kAnkleHeight, 0}));
        Goal& foot = side == Side::Left ? legs.leftFoot : legs.rightFoot;
        // Both weights are 1, so the foot holds its position and its rotation in full.
        foot = {scene.Create("Footprint", ankle), 1, 1};
        foot.target->SetRotation(legs.GetObject().Rotation());
    }
}

TouchController& AddFlirt(Scene& scene, const Cast& cast) {
    auto& touch = scene.Create("Flirt").Add<TouchController>();
    touch.howMuch = 0.1f;
    touch.playerAnimator = cast.player.animator;
    touch.shirtWomen = cast.player.skin;
    touch.kissFx = fx::Sparkle(*cast.player.head, {.scale = 0.6f});
    // The breath starts at head height over the player and is aimed slightly in front of the man's
    // head, so the kisses fly along that line.
    Object& breath = scene.Create("Breath", cast.player.root->Position() + Vec3(0, 1.6f, 0));
    breath.LookAt(cast.man.root->Position() + Vec3(0, 1.5f, -0.3f));
    touch.blowKissFx = fx::BlownKisses(breath, {.scale = 0.8f});
    touch.blowKissFx->lifetime = 0.8f;
    touch.heart = fx::Hearts(*cast.man.head);
    touch.angry = fx::Anger(*cast.partner.head);
    touch.phone = art::Hold(cast.partner, Side::Right, art::Phone(scene, {.scale = 1.3f}), 0.03f);
    touch.phone->Rotate({0, 200, 0});
    touch.lookArea = scene.Create("WatchLamp", cast.partner.root->Position() + Vec3(0, 2.12f, 0));

    // The gazes aim a little towards the camera, so that faces stay in view.
    touch.playerHead = scene.Create("PlayerHead", {0.64f, 1.6f, -0.3f});
    touch.otherWomanTarget = scene.Create("PartnerHead", {-0.62f, 1.5f, -0.3f});
    // His target starts at his partner's head but is an object of its own, so moving it to the
    // player does not disturb the mark for the partner.
    touch.manTarget = scene.Create("ManTarget", touch.otherWomanTarget->Position());
    // This gaze at the player starts at full weight, while the one at the phone, added in
    // AddWatch, starts at 0.
    touch.lookatPlayerIk = AddGaze(cast.partner, scene.Create("Rival", {0.64f, 1.6f, -0.55f}), 1);

    touch.player = cast.player.root->Add<FullBodyIk>();
    touch.manIk = cast.man.root->Add<FullBodyIk>();
    touch.womanIk = cast.partner.root->Add<FullBodyIk>();
    touch.womanBiped = cast.partner.root->Add<LimbIk>();
    // The limb IK must exist before the feet are planted, and both full-body IK components before
    // the hands are joined.
    PlantFeet(scene, *touch.womanBiped);
    AddHeldHands(scene).Join(*touch.manIk, *touch.womanIk);
    AddBalloon(touch, *cast.player.head);
    return touch;
}

WomanHeadController& AddWatch(Scene& scene, const Cast& cast, const TouchController& touch) {
    auto& watch = cast.partner.root->Add<WomanHeadController>();
    // The weight starts at 0, so the phone has no pull on her gaze yet. AddReactions reads this
    // same weight to soften her face.
    watch.womanLookAt = AddGaze(cast.partner, scene.Create("PhoneScreen", {-0.72f, 1.3f, -0.4f}), 0);
    // The lamp is built inside the holder that AddFlirt made, so hiding touch.lookArea hides the
    // lamp as well.
    watch.lookArea = AddWatchLamp(*touch.lookArea);
    watch.green = art::palette::kGreen;
    watch.red = art::palette::kRed;
    return watch;
}

void AddEndings(Scene& scene, const Cast& cast, const TouchController& touch, LookAtIk& phoneGaze) {
    auto& endings = scene.Create("Endings").Add<AnimatorController>();
    endings.player = cast.player.animator;
    endings.man = cast.man.animator;
    endings.woman = cast.partner.animator;
    endings.gun = AddToyGun(cast.partner);
    // The two spots are 0.54 apart in x at the same depth and are turned to 95 and -95, so the
    // couple face each other.
    endings.poses = {art::Group(scene, "HisSpot", {.at = {0.1f, 0, -0.2f}, .facing = 95}),
                     art::Group(scene, "HerSpot", {.at = {0.64f, 0, -0.2f}, .facing = -95})};
    // The order is the man's gaze, the partner's gaze at the player, and her gaze at the phone.
    endings.lookAtIKs = {AddGaze(cast.man, *touch.manTarget, 1), touch.lookatPlayerIk, phoneGaze};
    endings.cry = fx::Tears(*cast.partner.head);
    endings.kissingRig = AddKiss(scene.Create("Kiss"), touch.player->GetObject(), *cast.man.root);
}

void AddHints(Object& hud, LevelController& level, TouchController& touch, const Cast& cast) {
    // An opening scale of 1 leaves the size of the bar's parts as it is.
    const art::Bar bar = CollapsedBar(hud, "💋", static_cast<float>(TouchController::kWinningFill), 1);
    touch.progreesBar = bar.fill;
    level.tutor = {art::StartBanner(hud, "😘", "Blow him kisses!").root, bar.root};
    art::TutorialHand(hud, kCoachedHand);
    // The coach gets questions instead of values, so each answer reflects the level, the watch and
    // the player's animator at the moment of asking.
    AddHoldCoach(hud, {.emoji = "😘",
                       .invitation = "Hold while she texts!",
                       .isInPlay = [&] { return level.levelState() == LevelStates::Gameplay; },
                       .isWatched = [&] { return level.look.IsWatchful(); },
                       .isPranking = [&] { return touch.playerAnimator->IsIn("Blow"); }});
    Object& you = art::YouMarker(*cast.player.head, {0, 0.3f, 0});
    // Set anew each frame from the level's state, so turning the marker on or off elsewhere would
    // not last.
    EachFrame(hud, [&] { you.SetActive(level.levelState() == LevelStates::Start); });
}

// The partner's frown melts over her phone, and she squares up to the player when she has seen her.
void AddReactions(Object& hud, LevelController& level, const Cast& cast, LookAtIk& phoneGaze) {
    // The negative anger works against the 0.7 in the Suspicious clip: at full weight 0.7 - 0.7 =
    // 0, at half weight 0.35 remains. A disabled gaze counts as 0, so the frown returns after a
    // failure even if its weight is still high.
    EachFrame(level.GetObject(), [&face = *cast.partner.face, &phoneGaze] {
        const float texting = phoneGaze.IsEnabled() ? phoneGaze.positionWeight : 0;
        face.expression = {.angry = -0.7f * texting, .gazeY = -0.6f * texting};
    });
    Object& busted = art::PopInBanner(hud, "Busted! 😡", art::Tone::Red, art::kHighBanner).root;
    Object& won = art::PopInBanner(hud, "He's smitten! 😍", art::Tone::Green, art::kHighBanner).root;
    ParticleSystem& dizzy = fx::Dizzy(*cast.player.head);
    // `cast` is copied because the caller's Cast is a local that is gone when the scene runs; the
    // copy's references still lead to the people. The other captures are references to objects of
    // the scene.
    level.onLevelStateChanged.Add(level, [&, cast](LevelStates state) {
        if (state == LevelStates::Win) MiniGames::PopUp(won);
        if (state != LevelStates::Fail) return;
        // A failure can follow a win, and both banners use the same place, so the first is hidden
        // before the second pops up.
        won.SetActive(false);
        MiniGames::PopUp(busted);
        phoneGaze.SetEnabled(false);
        TweenRotate(*cast.partner.root, {0, 118, 0}, 0.5f);
        // Her feet are pinned to footprints in the scene, so the limb IK must be off or they would
        // stay behind while she turns.
        cast.partner.root->Get<LimbIk>().SetEnabled(false);
        // The stars wait two seconds, which leaves time for the shot before the player is dizzy.
        level.After(2, [&dizzy] { dizzy.Play(); });
    });
}

}  // namespace

void BuildDokelette(Scene& scene) {
    auto& level = scene.Create("Level").Add<LevelController>();
    level.areas = {Variant(scene, "Disco"), Variant(scene, "ArtGallery")};
    // Matches the two entries of `areas`; change both when a set is added.
    level.howMuchRoom = 2;
    dokelette::Disco(*level.areas[0]);
    dokelette::ArtGallery(*level.areas[1]);
    AddCamera(scene, kView);

    const Cast cast = AddCast(scene);
    // The spawner gets the man's renderers, whose wardrobe holds four looks.
    scene.Create("Men").Add<RandomSpawner>().mans = cast.man.renderers;
    TouchController& touch = AddFlirt(scene, cast);
    // One reference to the partner's gaze at the phone goes to both the endings and the reactions,
    // so disabling it in either place affects the other.
    LookAtIk& phoneGaze = *AddWatch(scene, cast, touch).womanLookAt;
    AddEndings(scene, cast, touch, phoneGaze);

    Object& hud = art::Hud(scene);
    AddHints(hud, level, touch, cast);
    AddReactions(hud, level, cast, phoneGaze);
}

}  // namespace content
