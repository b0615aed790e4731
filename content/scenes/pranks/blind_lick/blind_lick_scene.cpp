/*
 * Assembles the whole level: the set with its door, the spawner and its seats, the input
 * controller, cameras, HUD, buttons and the acting. The parts find each other through references
 * filled in here, so the order matters: helpers read fields of the level or the input that earlier
 * lines have set. The people themselves do not exist yet, only their templates and seats, so
 * whatever needs them has to ask the spawner later, while the level runs.
 */
#include "content/scenes/pranks/blind_lick/acting.h"
#include "content/scenes/pranks/blind_lick/cast.h"
#include "content/scenes/pranks/blind_lick/sets.h"
#include "content/scenes/pranks/collapsed_widgets.h"
#include "content/scenes/pranks/hold_coach.h"
#include "engine/physics/collider.h"
#include "game/minigames/pranks/blindlick/buttons.h"
#include "game/minigames/pranks/blindlick/door.h"
#include "game/minigames/pranks/blindlick/ik_settings.h"
#include "game/minigames/pranks/blindlick/progress_bar.h"
#include "game/minigames/pranks/blindlick/scene_data.h"
#include "game/minigames/pranks/blindlick/spawner.h"

// A seat for three, in a parlour or on a beach: the player on the left, the man in the middle, his partner on
// the right.
namespace content {
namespace {

using namespace MiniGames::BlindLick;
using blind_lick::kDoorway;

// These views go to AddCameras in this order, and the acting picks them by index: kWideCamera is 0
// and kDoorCamera is 3. Keep the list and those constants in step.
constexpr Framing kWideView{.from = {0, 2.3f, -6.3f}, .towards = {0, 1.08f, -0.2f}};
constexpr Framing kPlayView{.from = {0, 2, -5.7f}, .towards = {0, 1.08f, -0.2f}};
constexpr Framing kVipView{.from = {-0.2f, 2, -5.8f}, .towards = {-0.05f, 1.2f, -0.5f}};
constexpr Framing kDoorView{.from = {-1.3f, 2.6f, -8.7f}, .towards = {-0.42f, 1.3f, 0}};

Spawner& AddSpawner(Scene& scene) {
    // `place` counts seats from the middle one, so -1, 0 and 1 put the three people one seat
    // spacing apart. They face 180 degrees, towards the cameras at negative z.
    const auto seat = [&](const char* name, float place) -> Object& {
        return art::Group(scene, name, {.at = {place * art::kSeatSpacing, 0, 0}, .facing = 180});
    };
    auto& spawner = scene.Create("Spawner").Add<Spawner>();
    spawner.Visuals = {blind_lick::ManTemplate(), blind_lick::WomanTemplate()};
    spawner.player.PlayerGender = Spawner::Player::PlayerGeneder::Woman;
    spawner.player.playerPos = seat("PlayerSeat", -1);
    spawner.couple.targetGender = Spawner::Couple::CoupleRGneder::Man;
    spawner.couple.targetPos = seat("TargetSeat", 0);
    spawner.couple.enemyGender = Spawner::Couple::CoupleRGneder::Woman;
    spawner.couple.leenemyPos = seat("EnemySeat", 1);
    return spawner;
}

// The leaf swings outwards, clear of whoever is leaving.
Door& AddDoor(Scene& scene, Object& leaf) {
    auto& door = scene.Create("Exit").Add<Door>();
    // One GameEvents object is shared by the door and the trigger below, which is how the trigger
    // reaches the door.
    door.gameEvents = door.GetObject().Add<GameEvents>();
    door.door = leaf;
    // A sibling of the leaf, so its turn of 80 degrees is measured in the same space as the leaf's
    // own rotation.
    door.openPos = art::Group(*leaf.Parent(), "OpenLeaf", {.facing = 80});

    // The box is centred 0.75 in front of the doorway and is 1.5 deep, so it begins right at the
    // threshold; it is 2 high from the floor.
    Object& mat = scene.Create("DoorTrigger", kDoorway + Vec3(0, 1, -0.75f));
    mat.Add<BoxCollider>(Vec3(0.6f, 2, 1.5f)).isTrigger = true;
    mat.Add<Trigger>().gameEvents = door.gameEvents;
    return door;
}

void AddAnchors(Scene& scene, CharacterController& input) {
    input.playerDownPos = art::Group(scene, "KissSpot", {.at = {-0.56f, 0, -0.57f}, .facing = 92});
    input.playerLickPos = scene.Create("LickSpot", {-0.66f, 0, -0.62f});
    input.womanYellPos = scene.Create("YellSpot", {0.6f, 0, -0.5f});
    // This spot and the next have the doorway's x, so the way between them leads straight through
    // the door.
    input.loseButtonDownPos = scene.Create("BesideTheSofa", {kDoorway.x, 0, -0.55f});
    input.loseButtonWalkPos = scene.Create("DownTheStreet", {kDoorway.x, 0, 7.4f});
}

// Needs input.blindLickLevelController to be set already, since the bar copies it. The input gets
// the root as well as the ProgressBar on it.
void AddBar(Object& hud, CharacterController& input) {
    const art::Bar look = CollapsedBar(hud, "🍦", ProgressBar::kUsualMark, CharacterController::kOpenBarScale);
    input.bar = look.root;
    auto& bar = look.root.Add<ProgressBar>();
    bar.progressbar = look.fill;
    bar.blindLickLevelController = input.blindLickLevelController;
    input.progressBar = bar;
}

void AddLesson(Object& hud, const CharacterController& input) {
    const Spawner& people = *input.spawner;
    const auto isInPlay = [&] { return input.blindLickLevelController->State() == LevelState::Gameplay; };
    const auto isWatched = [&] { return input.look.IsWatchful(); };
    // The player's visual is looked up whenever the question is asked, because nobody has been
    // spawned yet when the coach is added.
    AddHoldCoach(hud, {.emoji = "🍦",
                       .invitation = "Hold while she reads!",
                       .isInPlay = isInPlay,
                       .isWatched = isWatched,
                       .isPranking = [&] { return people.PlayerVisual().lookAtIK->positionWeight > 0; }});
    // Until the first lick, and never under the warning: a hold then is the one move that loses.
    Object& hand = art::HoldHint(hud, kCoachedHand, "");
    // Off from the start, so it does not show before the first frame callback has run.
    hand.SetActive(false);
    // The callback outlives this function, so the two local lambdas are captured by value. What it
    // captures by reference, the input and the hand, belongs to the scene.
    EachFrame(input.GetObject(), [&, isInPlay, isWatched] {
        // Any fill at all hides the hand. The progress bar is read here on each frame, so it must
        // have been assigned before the first one.
        hand.SetActive(isInPlay() && !isWatched() && input.progressBar->progressbar->FillAmount() == 0);
    });
}

Buttons& AddButtons(Object& hud, BlindLickLevelController& level) {
    auto& buttons = level.GetObject().Add<Buttons>();
    buttons.blindLickLevelController = level;
    // The numbers -1, 0 and 1 after the looks set the three choices side by side. The handlers
    // refer to the component, which lives on the level's object.
    buttons.winButton = CollapsedChoice(hud, "WinButton", {"💋", "Kiss him", art::Tone::Pink}, -1, buttons,
                                        [&] { buttons.WinButton(); });
    buttons.vipButton = CollapsedChoice(hud, "VipButton", {"🍦", "Eat it all", art::Tone::Gold, true}, 0,
                                        buttons, [&] { buttons.VipButtom(); });
    buttons.loseButton =
        CollapsedChoice(hud, "FailButton", {"🚪", "Sneak off"}, 1, buttons, [&] { buttons.FailButtom(); });
    return buttons;
}

// Copies the spawner and the character controller from the level, so both must be set before the
// call.
IkSettings& AddIkSettings(BlindLickLevelController& level) {
    auto& ik = level.GetObject().Add<IkSettings>();
    ik.blindLickLevelController = level;
    ik.spawner = level.spawner;
    ik.characterController = level.characterController;
    ik.kissingRig = level.GetObject().Add<KissingRig>();
    // Added switched off; it takes no part until something enables it.
    ik.kissingRig->SetEnabled(false);
    ik.redColor = art::palette::kRed;
    ik.greenColor = art::palette::kGreen;
    return ik;
}

}  // namespace

void BuildBlindLick(Scene& scene) {
    auto& level = scene.Create("Level").Add<BlindLickLevelController>();
    // An even index gets the parlour, an odd one the beach. Both build their set and return the
    // leaf of its door.
    level.door = AddDoor(
        scene, SceneData::LickIndex() % 2 == 0 ? blind_lick::Parlour(scene) : blind_lick::Beach(scene));
    level.spawner = AddSpawner(scene);

    auto& input = scene.Create("Input").Add<CharacterController>();
    level.characterController = input;
    input.blindLickLevelController = level;
    input.spawner = level.spawner;
    // The right-hand side runs first and reads level.spawner and level.characterController, which
    // the lines above have filled. The level and the input then share the same settings.
    input.ikSettings = level.ikSettings = AddIkSettings(level);
    input.cameraController = AddCameras(scene, {kWideView, kPlayView, kVipView, kDoorView});
    AddAnchors(scene, input);

    Object& hud = art::Hud(scene);
    input.task = art::StartBanner(hud, "🥸", "Lick his ice cream!").root;
    AddBar(hud, input);
    AddLesson(hud, input);
    level.buttons = AddButtons(hud, level);

    auto& acting = scene.Create("Acting").Add<blind_lick::Acting>();
    // Acting reaches the people, the cameras and the level through the input, and reads them in
    // its own Start.
    acting.rules = input;
    acting.question =
        art::PopInBanner(hud, "What now?", art::Tone::Purple, {.anchor = anchor::kBottom, .at = {0, 295}})
            .root;
    acting.busted = art::PopInBanner(hud, "Busted! 😡", art::Tone::Red, art::kHighBanner).root;
    acting.won = art::PopInBanner(hud, "So sweet! 😍", art::Tone::Green, art::kHighBanner).root;
}

}  // namespace content
