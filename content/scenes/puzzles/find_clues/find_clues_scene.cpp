/*
 * Builds the clue-hunting level and wires its rules to what is on the screen. BuildFindClues makes
 * the rules, the room and the hiding places, then the clues, and last the couple and the guidance
 * that react to the search. Hiding places hand back the spots where clues may lie, and each clue
 * is tied to a slot at the top of the screen. The rest runs in per-frame callbacks, which hold
 * references to the scene's components and read the count of finds, the level's state and the
 * confetti from them.
 */
#include "content/scenes/puzzles/find_clues/clues.h"
#include "content/scenes/puzzles/find_clues/hiding_places.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/minigames/puzzles/findclues/clues_go.h"
#include "game/minigames/puzzles/findclues/level_controller.h"
#include "game/minigames/puzzles/findclues/select_clues.h"
#include "game/minigames/puzzles/findclues/shuffle_items.h"

// An untidy bedroom, seen from above. A wife has it searched while her husband looks on.
namespace content {
namespace {

using namespace MiniGames::FindClues;
using namespace find_clues;
using MiniGames::ObjectList;

constexpr Framing kRoomView{.from = {0, 8.6f, -8.3f}, .towards = {0, 0.6f, 1.1f}, .fieldOfView = 30};
constexpr Framing kShowdownView{
    .from = {0.6f, 3.6f, -5.4f}, .towards = {0.8f, 1.2f, 0.5f}, .blendSeconds = 0.7f};
constexpr float kBackWall = 2.3f;
constexpr float kRoomWidth = 4.4f;
constexpr Vec3 kBed{-0.92f, 0, 1.17f};

constexpr Vec3 kUnderDuvet{kBed.x, art::kBedHeight, 1.05f};
constexpr Vec3 kOnShelf{-0.95f, 1.5f, 2};
// The window, its ledge and the curtain all take their place from this point, so they move
// together.
constexpr Vec3 kOnSill{0.85f, 1.05f, 2.08f};
constexpr Vec3 kInVase{-1.25f, 0, -1.25f};
constexpr Vec3 kUnderRug{0.62f, 0, -1.22f};
// There is a loose prop on each of these.
constexpr Vec3 kOnFloor[] = {
    {-0.55f, 0, -1.35f}, {-0.75f, 0, -0.42f}, {0.15f, 0, -0.36f}, {1.15f, 0, -0.36f}};

// Adds a collider with nothing to see. It is placed by the middle of its top face, so callers give
// the height at which things rest: a top at 0 with a height of 2 puts the centre of the box at -1.
void AddSolid(Object& parent, const Vec3& topMiddle, const Vec3& size) {
    parent.Create("Solid", topMiddle - kUp * size.y / 2.0f).Add<BoxCollider>(size).friction = 0.5f;
}

// The point given is the middle of the ledge's top, so the depth is twice its distance from the
// back wall. At z = 2 that is 2 * (2.3 - 2) = 0.6, reaching from 1.7 to the wall. The point must
// lie in front of the wall, or the depth is not positive.
void AddLedge(const art::RoomShell& room, const Vec3& top, float width) {
    const float depth = 2 * (kBackWall - top.z);
    art::Shelf(room.root, room.OnBackWall(top.x, top.y), {width, depth});
    AddSolid(room.root, top, {width, 0.05f, depth});
}

void BuildBedroom(Scene& scene) {
    const art::RoomShell room = art::Room(scene, {.colors = art::scheme::kMint,
                                                  .floor = PatternKind::Planks,
                                                  .wallpaper = PatternKind::Dots,
                                                  .width = kRoomWidth,
                                                  .back = kBackWall});
    art::Bed(room.root, {.at = kBed, .facing = 180}, 0xe8f0ff);
    art::ArchedWindow(room.root, room.OnBackWall(kOnSill.x, kOnSill.y), art::View::Day);
    art::Picture(room.root, "💒", art::Sized(room.OnBackWall(-0.15f, 1.95f), 1.5f));
    art::Picture(room.root, "🌻", art::Sized(room.OnBackWall(-1.25f, 2.62f), 1.3f));
    art::Picture(room.root, "⛵", art::Sized(room.OnBackWall(0, 2.62f), 1.3f));
    art::Picture(room.root, "🐶", art::Sized(room.OnBackWall(1.25f, 2.62f), 1.3f));
    art::WallLamp(room.root, room.OnBackWall(-1.65f, 2));
    art::Bunting(room.root, room.OnBackWall(0, 4.5f, 0.05f), kRoomWidth);
    art::PottedPlant(room.root, art::Sized(room.OnBackWall(1.8f, 0, 0.5f), 1.2f));
    for (const float side : {-1.0f, 1.0f}) art::PottedPlant(room.root, {.at = {1.35f * side, 0, -2.7f}});
    AddLedge(room, kOnShelf, 0.9f);
    AddLedge(room, kOnSill, 1.15f);
    AddSolid(room.root, Vec3{0}, {20, 2, 20});
    // The centre lies 1 behind kBackWall and the box is 2 deep, so its near face is flush with the
    // wall.
    AddSolid(room.root, {0, 6, kBackWall + 1}, {20, 6, 2});
    AddSolid(room.root, kBed + kUp * art::kBedHeight, {1.68f, art::kBedHeight, 2.2f});
}

// Answers the spots at which a clue is hidden.
ObjectList AddHidingPlaces(Scene& scene, LevelController& level) {
    Object& things = scene.Create("HidingPlaces");
    auto& shuffle = things.Add<ShuffleItems>();
    shuffle.objects = LooseProps(things);
    for (const Vec3& place : kOnFloor) shuffle.poses.emplace_back(things.Create("Spot", place));
    for (const Ref<Object>& prop : shuffle.objects)
        level.dragRigidbody.emplace_back(prop->Get<DragRigidbody>());

    // Copied before the fixed places join in, so the props have just the four floor spots to
    // share, while the clues get nine.
    ObjectList spots = shuffle.poses;
    level.objectsToChoose = shuffle.objects;
    for (Object* thing : {&Duvet(things, {.at = kUnderDuvet}), &Curtain(things, {.at = kOnSill}),
                          &LumpyRug(things, {.at = kUnderRug}), &Vase(things, {.at = kInVase}),
                          &PiggyBank(things, {.at = kOnShelf})}) {
        level.objectsToChoose.emplace_back(thing);
        spots.emplace_back(things.Create("Spot", thing->Position()));
    }
    return spots;
}

// A slot is drawn on the screen. Its place in the world, which the rules fly to and swell, stays under it.
void AddSlot(Object& hud, std::string_view emoji, float x, CluesGo& clue) {
    constexpr float kDepth = 8;
    constexpr float kShownSwell = 0.45f;
    Object& slot = art::Card(hud, {.anchor = anchor::kTop, .at = {x, -136}, .size = {80, 80}}).GetObject();
    clue.goImage = art::Icon(slot, emoji, {.size = {64, 64}});
    clue.goImage->color = art::palette::kInk.WithAlpha(0.55f);
    clue.color = art::palette::kWhite;
    Object& place = hud.GetScene().Create("Slot");
    clue.goPos = place;
    EachFrame(slot, [&] {
        // The swell passes from the place to the card, damped: a place at scale 1.2 shows the card
        // at 1 + 0.45 * 0.2 = 1.09.
        slot.SetLocalScale(1 + kShownSwell * (place.LocalScale().x - 1));
        // The position passes the other way, from card to place. It is renewed each frame because
        // the showdown moves the camera. Without a main camera the place stays where it was.
        if (const Camera* camera = Camera::Main()) {
            place.SetPosition(camera->ScreenToWorldPoint({CanvasToScreen(slot.Position()), kDepth}));
        }
    });
}

// A clue twinkles once nothing stands between it and the camera.
void AddTwinkle(Object& clue) {
    ParticleSystem& twinkle = fx::Sparkle(clue, {.at = {0, 0.15f, 0}, .scale = 0.6f});
    EachFrame(clue, [&] {
        // The ray starts from the room view, not from the current camera, so the close-up does not
        // change what counts as uncovered. It aims at the middle of the collider, since the clue's
        // origin is at the very bottom of it.
        const Vec3 sight = clue.Get<Collider>().WorldCenter() - kRoomView.from;
        const std::optional<RayHit> hit = Physics::Raycast({kRoomView.from, glm::normalize(sight)});
        hit && hit->object.Get() == &clue ? twinkle.Play() : twinkle.Stop();
    });
}

ObjectList AddClues(Scene& scene, Object& hud) {
    constexpr float kSlotSpacing = 96;
    const std::vector<Clue> kinds = Clues();
    // Centres the row: five slots start at -96 * 4 / 2 = -192 and end at 192.
    float x = -kSlotSpacing * static_cast<float>(kinds.size() - 1) / 2;
    ObjectList clues;
    for (const Clue& kind : kinds) {
        Object& clue = art::PlaceBackdrop(scene, std::string(kind.name), kind.shape);
        clue.tag = SelectClues::kClueTag;
        auto& collider = clue.Add<BoxCollider>(kClueSize);
        collider.center = {0, kClueSize.y / 2, 0};
        // A solid box would push away the very props that have to cover the clue. As a trigger it
        // can still be hit by the twinkle's ray.
        collider.isTrigger = true;
        auto& flight = clue.Add<CluesGo>();
        flight.biggerCount = 1.2f;
        flight.upGo = 0.8f;
        AddSlot(hud, kind.emoji, x, flight);
        AddTwinkle(clue);
        clues.emplace_back(clue);
        x += kSlotSpacing;
    }
    return clues;
}

// With each find she gets crosser and he more afraid, and the last one brings the showdown.
void AddCouple(Scene& scene, const SelectClues& search) {
    const art::Person& husband =
        art::Man(scene, {.at = {0.42f, 0, 0.42f}, .facing = 170, .look = looks::Boyfriend()});
    const art::Person& wife =
        art::Woman(scene, {.at = {1.25f, 0, 0.42f}, .facing = 200, .look = looks::Wife()});
    husband.animator->Start("Innocent", clips::HandsBehindBack()).State("Scared", clips::Scared());
    husband.animator->State("Caught", clips::Beg());
    wife.animator->Start("Suspicious", clips::Think()).State("Cross", clips::Impatient());
    wife.animator->State("Furious", clips::Yell());
    for (const art::Person* person : {&husband, &wife}) {
        person->root->Add<CapsuleCollider>(0.22f, 1.7f).center = {0, 0.85f, 0};
    }
    ParticleSystem& sweat = fx::Sweat(*husband.head);
    ParticleSystem& alarm = fx::Danger(*husband.head);
    ParticleSystem& anger = fx::Anger(*wife.head);
    EachFrame(*wife.root, [&, found = 0]() mutable {
        // The exchange stores the new count and hands back the old one, so the rest runs only in a
        // frame where the count has changed. Two finds in one frame bring a single reaction.
        if (std::exchange(found, search.isWin) == search.isWin) return;
        const bool isProved = found == search.howManyObjs;
        alarm.Play();
        sweat.Play();
        husband.animator->Play(isProved ? "Caught" : "Scared");
        wife.animator->Play(isProved ? "Furious" : "Cross");
        if (!isProved) return;
        anger.Play();
        // He turns from 170 to 130 and she from 200 to 235, which brings them round towards each
        // other.
        TweenRotate(*husband.root, {0, 130, 0}, 0.4f);
        TweenRotate(*wife.root, {0, 235, 0}, 0.4f);
    });
}

void AddGuidance(Object& hud, const LevelController& level, const SelectClues& search) {
    Object& task = art::StartBanner(hud, "🔍", "Find proof he cheats!").root;
    Object& hint = art::DragHint(hud, {.at = {-120, -250}}, {90, 130});
    Object& advice =
        art::Label(hud, "Drag things away, or tap them!", {.anchor = anchor::kBottom, .at = {0, 72}}, 28)
            .GetObject();
    Object& verdict = art::PopInBanner(hud, "Busted! 😡", art::Tone::Red).root;
    VirtualCamera& closeUp = AddCamera(hud.GetScene(), kShowdownView);
    closeUp.SetEnabled(false);
    EachFrame(hud, [&] {
        const bool isSearching = level.levelState() == LevelController::LevelStates::Gameplay;
        task.SetActive(!isSearching);
        hint.SetActive(isSearching && search.isWin == 0);
        advice.SetActive(isSearching && search.isWin < search.howManyObjs);
        // The confetti is the signal that the search is won. The enabled close-up doubles as the
        // mark that this has been done, so it has to start disabled, or the verdict would never
        // pop up.
        if (!level.confet->IsPlaying() || closeUp.IsEnabled()) return;
        closeUp.SetEnabled(true);
        MiniGames::PopUp(verdict);
    });
}

}  // namespace

void BuildFindClues(Scene& scene) {
    Object& rules = scene.Create("Level");
    auto& level = rules.Add<LevelController>();
    level.confet = fx::Confetti(scene, {.at = {0.8f, 1.2f, 1.4f}});
    AddCamera(scene, kRoomView);
    BuildBedroom(scene);

    Object& hud = art::Hud(scene);
    // This shuffle is for the clues. The one that AddHidingPlaces adds is for the loose props.
    auto& hiding = rules.Add<ShuffleItems>();
    hiding.poses = AddHidingPlaces(scene, level);
    hiding.objects = AddClues(scene, hud);
    auto& search = rules.Add<SelectClues>();
    // Taken from the list, so a clue added to Clues() also raises the number to be found.
    search.howManyObjs = static_cast<int>(hiding.objects.size());
    AddCouple(scene, search);
    AddGuidance(hud, level, search);
}

}  // namespace content
