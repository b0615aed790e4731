/*
 * Assembles the hand-holding scene: two venues, the guests, a cart that carries the party along
 * the aisle, the cameras and the HUD. BuildHandHold creates the shared Characters first and lets
 * each step store its pieces there for later steps and callbacks to use, so the order of its calls
 * matters. Per-frame callbacks then read the walkers' IK weights and the cart's position to drive
 * faces, heads and the gauge. Level state changes and the fail event set off the guests' gasps and
 * the wedding finale.
 */
#include "content/scenes/pranks/collapsed_widgets.h"
#include "content/scenes/pranks/hand_hold/cast.h"
#include "content/scenes/pranks/hand_hold/sets.h"
#include "content/scenes/pranks/hold_coach.h"
#include "content/scenes/rigs.h"
#include "engine/ik/hand_poser.h"
#include "engine/physics/collider.h"
#include "game/minigames/pranks/handhold/characters.h"
#include "game/minigames/pranks/handhold/fx_controller.h"
#include "game/minigames/pranks/handhold/move_controller.h"
#include "game/minigames/pranks/handhold/trigger.h"

// Three abreast walk towards the camera: the player on the left, the groom, and the bride on the right.
// Places are measured from the cart that carries them.
namespace content {
namespace {

using namespace hand_hold;
using namespace MiniGames::HandHold;

constexpr Framing kWalkView{
    .from = {0, 3.9f, -10.2f}, .towards = {0, 1.12f, 0}, .fieldOfView = Characters::kRestingFieldOfView};
constexpr Framing kOpeningView{.from = {0, 2.6f, -6.5f}, .towards = {0, 1.3f, 0}, .fieldOfView = 39};
constexpr Framing kEndingView{
    .from = {0.1f, 3, -7.4f}, .towards = {0.1f, 0.95f, 0}, .fieldOfView = 34, .blendSeconds = 0.6f};
// An index into the list of views given to AddCameras, where the opening view is second.
// Reordering that list means changing the indices too.
constexpr int kOpeningCamera = 1;

constexpr float kGroomX = -0.1f;
constexpr Vec3 kPlayerSpot{-0.69f, 0, -0.12f};
constexpr Vec3 kStolenHands{-0.31f, 1.07f, -0.33f};

DollyCart& AddTrack(Scene& scene) {
    DollyCart& cart = AddCart(scene, "Party", {Vec3(0), {0, 0, -kAisleLength}});
    cart.GetObject().Add<BoxCollider>(Vec3(0.1f));
    // The box stands 0.08 past the end of the track, near enough for the cart's own box to reach
    // it when the cart stops. Set much further off, the two would not meet and the Trigger would
    // not fire.
    Object& end = scene.Create("TrackEnd", {0, 0, -kAisleLength - 0.08f});
    end.Add<BoxCollider>(Vec3(0.1f)).isTrigger = true;
    end.Add<Trigger>();
    return cart;
}

void AddPlaces(Object& party, Characters& cast) {
    // The places are children of the cart, so they travel with it. The couple face 180, straight
    // down the aisle towards negative z, while 152 turns the player 28 degrees towards the groom.
    cast.playerPos = art::Group(party, "Player", {.at = kPlayerSpot, .facing = 152});
    cast.coupleRightPos = art::Group(party, "Groom", {.at = {kGroomX, 0, 0}, .facing = 180});
    cast.coupleLefPos = art::Group(party, "Bride", {.at = {kGroomX + kCoupleGap, 0, 0}, .facing = 180});
    // The remaining places lie ahead of the cart, at negative z.
    cast.runPos = party.Create("Away", {-0.5f, 0, -4});
    cast.praypos = party.Create("OnHisKnees", {-0.05f, 0, -0.55f});
    cast.rightPos = party.Create("HisPlace", {-0.05f, 0, -0.8f});
    cast.leftPos = party.Create("HerPlace", {0.1f + kCoupleGap, 0, -0.8f});
}

// Her hand lies on his, ahead of the two and between them.
void AddStolenHands(Object& party, Characters& cast) {
    // Targets are made in the scene and not under the party, so the cart does not carry them
    // along. They get a world rotation here but no position.
    const auto target = [&](const Vec3& fingers, const Vec3& palm) -> Object& {
        Object& hand = party.GetScene().Create("HandTarget");
        hand.SetRotation(PalmFacing(fingers, palm));
        hand.Add<HandShape>();
        return hand;
    };
    // Her hand is 0.008 above the meeting point, palm down, and his is 0.008 below it, palm up.
    // The 0.016 between them keeps the hands from passing through each other.
    cast.inteLpOS = party.Create("HerHand", kStolenHands + kUp * 0.008f);
    cast.inteRpOS = party.Create("HisHand", kStolenHands - kUp * 0.008f);
    cast.playerRightHandTouchPosT = target({1, 0, -0.4f}, -kUp);
    cast.rightCoupleRightHandTouchPosT = target({-1, 0, -0.4f}, kUp);
    party.Add<FxController>().hearts =
        fx::Hearts(party, {.at = kStolenHands + Vec3(0, -0.15f, -0.15f), .scale = 0.8f});
}

Bar& AddBar(Object& hud) {
    const art::Bar look = CollapsedBar(hud, "💘", Bar::kMark, Bar::kOpenScale);
    auto& bar = look.root.Add<Bar>();
    bar.progressbar = look.fill;
    bar.yougogirl = art::PopInBanner(hud, "You go, girl! 😍", art::Tone::Green).root;
    return bar;
}

// Shows how much of the walk is left, and comes and goes with the bar.
void AddWalkGauge(Object& hud, const Characters& cast, const DollyCart& cart) {
    Object& holder = AddRect(hud, "WalkGauge", {.anchor = anchor::kTop, .at = {0, -165}});
    Slider& gauge =
        art::SliderBar(holder, {.placement = {.size = {240, 16}}, .tone = art::Tone::Pink, .emoji = "👰"});
    art::Icon(holder, "💍", {.at = {140, 4}, .size = {42, 42}});
    EachFrame(holder, [&] {
        // Divided by its open scale, the bar's scale runs from 0 when collapsed to 1 when open, so
        // the gauge grows and shrinks in step with it.
        holder.SetLocalScale(cast.bar->GetObject().LocalScale() / Bar::kOpenScale);
        // The share of the aisle already walked: half way along gives 0.5.
        gauge.SetValue(cart.position / kAisleLength);
    });
}

void AddLesson(Object& hud, const LevelController& level, const DollyCart& cart) {
    Characters& cast = *level.characters;
    cast.tuto = art::TutorialOnceHand(hud, kCoachedHand);
    // Ends 0.05 before the aisle does, about a tenth of a second at walking speed, so the lesson
    // is over before the cart reaches the end.
    const auto isInPlay = [&] {
        return level.State() == LevelState::GamePlay && cart.position < kAisleLength - 0.05f;
    };
    const auto isWatched = [&] { return cast.coupleLeftVisual().look.IsWatchful(); };
    // The prank counts as under way as soon as the player's right hand has any IK weight, not only
    // once it has arrived.
    AddHoldCoach(hud,
                 {.emoji = "🤝",
                  .invitation = "Hold to take his hand!",
                  .isInPlay = isInPlay,
                  .isWatched = isWatched,
                  .isPranking = [&] { return cast.playerVisual().biped->rightHand.positionWeight > 0; }});
}

// Needs the Person on the same object as the animator, with its face set, as both are dereferenced
// unchecked.
art::Face& FaceOf(const Visuals& walker) {
    return *walker.animator->GetObject().Get<art::Person>().face;
}

// The two culprits melt as their hands meet, and the bride narrows her eyes as she turns.
void AddGlances(const LevelController& level) {
    // The walkers are looked up anew each frame, so no reference to one is kept between frames.
    EachFrame(level.GetObject(), [&] {
        const Visuals& player = level.characters->playerVisual();
        const Visuals& groom = level.characters->coupleRightVisual();
        const Visuals& bride = level.characters->coupleLeftVisual();
        const bool isWalking = level.State() == LevelState::GamePlay;
        // Expressions and looks scale with this weight instead of switching on. At 0.5 the groom
        // smiles at 0.5 with a look weight of 0.25, and the player's look weight is 0.175. Outside
        // the walk it is 0, which clears them.
        const float charm = isWalking ? groom.biped->leftHand.positionWeight : 0;
        groom.lookAtIK->target = player.head;
        groom.lookAtIK->bodyWeight = 0.6f;
        groom.lookAtIK->positionWeight = 0.5f * charm;
        player.lookAtIK->target = groom.head;
        player.lookAtIK->positionWeight = 0.35f * charm;
        FaceOf(groom).expression = {.smile = charm, .open = 0.4f * charm, .gazeX = 0.6f * charm};

        // Follows how far her head has turned: at a full look weight of 1 she is angry at 0.6, and
        // at 0 her face is calm.
        const float suspicion = isWalking ? bride.lookAtIK->positionWeight : 0;
        FaceOf(bride).expression = {.angry = 0.6f * suspicion, .gazeX = 0.5f * suspicion};
        // Her looks go on after the walk, but no longer turn her head.
        bride.lookAtIK->SetEnabled(isWalking);
        bride.danger->GetObject().SetActive(isWalking);
    });
}

// The guests gasp at either scandal, and the winner beams at the camera from his arms.
void AddScandal(LevelController& level) {
    Characters& cast = *level.characters;
    // Winning and losing set off the same gasp; other states are ignored.
    level.OnLevelStateChanged.Add(level, [&](LevelState state) {
        if (state != LevelState::Win && state != LevelState::Lose) return;
        for (const Ref<Animator>& guest : cast.sitting) guest->SetTrigger("gasp");
    });
    // AddGlances writes the same target and weight each frame, with a weight of 0 once the walk is
    // over. This callback has to come after it to prevail, which is why BuildHandHold adds it
    // second.
    EachFrame(level.GetObject(), [&] {
        const Visuals& player = cast.playerVisual();
        if (!player.animator->IsIn("Carried")) return;
        player.lookAtIK->target =
            cast.cameraController->virtualCameras[Characters::kEndingCamera]->GetObject();
        // Eases her look in over the course of the clip, up to 0.6, so her head does not snap
        // round.
        player.lookAtIK->positionWeight = art::Ramp(0, 0.6f, player.animator->NormalizedTime());
    });
}

void AddWeddingFinale(Object& hud, Object& party, GameEvents& events, const Characters& cast) {
    Object& banner = art::PopInBanner(hud, "Too late! 💍", art::Tone::Red).root;
    ParticleSystem& confetti = fx::Confetti(party, {.at = {0.4f, 1.6f, 0.4f}});
    // The tutorial hand and the marker are read from the cast when the event fires, so they may be
    // stored after this call but must be there by then.
    events.Failtrigger.Add(party, [&] {
        MiniGames::PopUp(banner);
        confetti.Play();
        cast.tuto->Kill();
        cast.you->SetActive(false);
    });
}

}  // namespace

void BuildHandHold(Scene& scene) {
    auto& events = scene.Create("Events").Add<GameEvents>();
    auto& level = scene.Create("Level").Add<LevelController>();
    auto& cast = scene.Create("Characters").Add<Characters>();
    // AddLesson, AddGlances and AddScandal reach the cast through the level, so this link comes
    // before them.
    level.characters = cast;
    cast.Visuals = {ManTemplate(), WomanTemplate()};

    cast.envoriment = {Variant(scene, "GardenWedding"), Variant(scene, "SunsetPier")};
    GardenWedding(*cast.envoriment[0]);
    SunsetPier(*cast.envoriment[1]);
    for (const art::Placement& seat : GuestSeats()) {
        // The guest's number is the count so far, which gives 0 to 11 for the twelve seats. The
        // guests belong to the scene and not to either venue, so they serve both.
        cast.sitting.emplace_back(Guest(scene, seat, static_cast<int>(cast.sitting.size())));
    }

    DollyCart& cart = AddTrack(scene);
    Object& party = cart.GetObject();
    level.moveController = party.Add<MoveController>();
    level.moveController->dollyCart = cart;
    level.moveController->speed = kWalkSpeed;
    AddPlaces(party, cast);
    AddStolenHands(party, cast);
    // The cameras hang on the cart too, so the framings stay fixed on the party as it moves.
    cast.cameraController = AddCameras(party, {kWalkView, kOpeningView, kEndingView});
    cast.cameraController->ChangeCamera(kOpeningCamera);
    cast.vc = cast.cameraController->virtualCameras[Characters::kWalkCamera];

    Object& hud = art::Hud(scene);
    cast.task = art::StartBanner(hud, "😈", "Steal the groom's hand!").root;
    cast.fail = art::PopInBanner(hud, "Busted! 😭", art::Tone::Red).root;
    AddLesson(hud, level, cart);
    // The bar must be stored before the next lines, which put the marker into it and follow its
    // scale.
    cast.bar = AddBar(hud);
    // The bar and the cast share one marker, 1.92 above the player's place.
    cast.you = cast.bar->you = art::YouMarker(*cast.playerPos, {0, 1.92f, 0});
    AddWalkGauge(hud, cast, cart);
    AddGlances(level);
    AddScandal(level);
    AddWeddingFinale(hud, party, events, cast);
}

}  // namespace content
