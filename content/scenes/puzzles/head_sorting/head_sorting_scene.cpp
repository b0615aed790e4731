/*
 * Builds the head-sorting level. BuildHeadSorting first makes the level's rules and a dealer, then
 * fills the dealer with the slots of every shelf and with equal numbers of four kinds of head.
 * Only then does it ask the dealer for its count of kinds, which picks the colours of the room.
 * Callbacks that run each frame carry the state of the rules over to the lights, shadows, faces,
 * hint and banners. They hold references to the scene's objects and do not move heads themselves.
 */
#include <array>

#include "content/scenes/puzzles/head_sorting/sets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/minigames/puzzles/headsorting/id_target_object.h"
#include "game/minigames/puzzles/headsorting/level_controller.h"
#include "game/minigames/puzzles/headsorting/object_controller.h"
#include "game/minigames/puzzles/headsorting/random_position.h"

// The wax museum's busts have been mixed up, and each face wants a shelf of its own.
namespace content {
namespace {

using namespace MiniGames::HeadSorting;
using namespace head_sorting;

// Level and from afar, as a dragged head keeps its distance from the camera.
constexpr Framing kView{.from = {0, 2.3f, -11}, .towards = {0, 2.08f, 0}, .fieldOfView = 23.6f};
// Deep enough for a lifted head to touch the places behind it, and to lie in front of the shelf's trigger.
constexpr Vec3 kPlaceSize{0.49f, 0.6f, 0.7f};
constexpr float kWidestGazeDegrees = 24;

// Each count of kinds has a room of its own, with a velvet that stands out from its walls.
struct Showcase {
    art::RoomColors room;
    art::Paint velvet;
};
constexpr std::array kShowcases{Showcase{art::scheme::kTeal, 0x8c1c3c},
                                Showcase{art::scheme::kPlum, 0x22307c},
                                Showcase{art::scheme::kSky, 0x4a2080}};

// The name does more than label: the first-move hint takes two heads for twins when their names
// are equal, so each kind needs its own.
struct Kind {
    const char* name;
    art::Look look;
    art::Paint color;
};

// The colour of a head's clothes, which its shelf takes on.
struct Theme : Behaviour {
    art::Paint color = art::paint::kWhite;
};

std::array<Kind, 4> Kinds() {
    art::Look bearded{.hair = art::Hair::Curls, .skinColor = art::skin::kDeep, .hairColor = 0x2c2030};
    bearded.eyeColor = 0x6a4020;
    bearded.beard = 1;
    art::Look dandy{.hair = art::Hair::Quiff, .skinColor = art::skin::kTan, .hairColor = 0x48a8ff};
    dandy.eyewear = art::Eyewear::Glasses;
    return {{{"BlondeHead", looks::Heroine().WithHair(art::Hair::Bob, 0xffcc40), 0xff5c9a},
             {"BeardedHead", bearded, 0xffc93c},
             {"RedHead", looks::Wife().WithHair(art::Hair::Bun, 0xe8482c), 0x48d070},
             {"DandyHead", dandy, 0xff8a3c}}};
}

// Lights the shelf in the colour of the heads that have locked on it.
void LightWhenLocked(Object& shelf, Object& trigger) {
    Object& light = ShelfLight(trigger);
    ParticleSystem& sparkle = fx::Sparkle(shelf, {.at = {0, kHeadHeight, -0.3f}});
    sparkle.emitterSize = {2, 0.4f, 0};
    sparkle.emissionRate = 4;
    EachFrame(shelf, [&] {
        for (const ObjectController* head : shelf.FindAllInChildren<ObjectController>()) {
            // A head may be among the shelf's children without having it as its home, so both
            // tests are needed. Nothing here puts the light out again, and with several locked
            // heads the last one found sets the colour.
            if (!head->IsLocked() || head->HomeShelf() != &shelf) continue;
            light.Get<MeshRenderer>().material.color = head->GetObject().Get<Theme>().color.Lighter(0.5f);
            light.SetActive(true);
            sparkle.Play();
        }
    });
}

void AddShelf(Scene& scene, int index, RandomPosition& dealer) {
    Object& shelf = scene.Create("Shelf", {0, BoardHeight(index), 0});
    Object& raf = shelf.Create("Raf");
    // A thin strip across all the places of the shelf, from z = 0.15 to 0.25. The boxes of the
    // slots reach from -0.35 to 0.35, so they cover it from the front.
    auto& trigger = raf.Add<BoxCollider>(Vec3(kPitch.x * kPlacesOnAShelf, 0.02f, 0.1f));
    trigger.center = {0, kHeadHeight, 0.2f};
    trigger.isTrigger = true;
    fx::HeartBurst(raf, {.at = {0, kHeadHeight, -0.4f}}).emitterSize = {1.8f, 0.1f, 0};
    LightWhenLocked(shelf, raf);

    for (int place = 0; place < kPlacesOnAShelf; ++place) {
        // Centres the slots on the shelf: three places would give the factors -1, 0 and 1, and
        // four would give -1.5 to 1.5, which is why the division is in floats. The niches of the
        // museum are spaced by the same rule, so the two have to change together.
        const float x = kPitch.x * (static_cast<float>(place) - (kPlacesOnAShelf - 1) / 2.0f);
        Object& slot = shelf.Create("Slot", {x, kHeadHeight, 0});
        slot.Add<BoxCollider>(kPlaceSize);
        slot.Add<Occupant>();
        dealer.headPoses.emplace_back(slot);
    }
}

// In its niche a bust hides its own shadow, which would double its draw calls.
void CastShadowWhileHeld(Object& head, const ObjectController& rules) {
    // The renderers are gathered once, when the callback is made, so this has to be called after
    // the portrait and the bust are in place. A piece added later would keep its own shadow
    // setting.
    EachFrame(head, [&rules, pieces = head.FindAllInChildren<MeshRenderer>()] {
        for (MeshRenderer* piece : pieces) piece->castShadows = rules.IsHeld();
    });
}

Object& AddHead(Scene& scene, const Kind& kind) {
    Object& head = Variant(scene, kind.name);
    const Object& eye = head.Create("LeftEye");
    head.Create("RightEye");
    Object& portrait = art::LoneHead(head, kind.look, {.facing = 180}, art::Detail::Low);
    art::Place(head, "Bust", Bust(kind.look.skinColor, kind.color));
    head.Add<Theme>().color = kind.color;
    head.Add<BoxCollider>(kPlaceSize).isTrigger = true;

    auto& rules = head.Add<ObjectController>();
    rules.b = scene.Create("Home");
    rules.id0 = scene.Create("LiftId").Add<IdTargetObject>().GetObject();
    rules.id1 = scene.Create("DropId").Add<IdTargetObject>().GetObject();
    head.Add<IdTargetObject>();
    CastShadowWhileHeld(head, rules);

    auto& face = portrait.Get<art::Face>();
    // Blinks come through kBlinkShape below, so the face's own blinking is switched off.
    face.blinks = false;
    face.MapBlendShape(ObjectController::kLockedShape, {.smile = 1, .open = 0.6f})
        .MapBlendShape(ObjectController::kLiftedShape, {.surprised = 1, .open = 0.5f}, /*fullWeight=*/50)
        .MapBlendShape(ObjectController::kBlinkShape, {.blink = 1});
    EachFrame(head, [&face, &eye, &portrait] {
        // Angles may come back as 0 to 360, and DeltaAngle makes them signed: 350 becomes -10.
        // That gives a gaze of -10 / 24, about -0.42, and a portrait at 175, so the head follows
        // the eyes by half their turn.
        const float turn = DeltaAngle(0, eye.LocalEulerAngles().y);
        face.expression.gazeX = turn / kWidestGazeDegrees;
        portrait.SetLocalEulerAngles({0, 180 + turn / 2, 0});
    });
    return head;
}

// Needs a main camera. The hint first asks for this during play, when BuildHeadSorting has long
// added one.
Vec2 OnCanvas(const Vec3& point) {
    return ScreenToCanvas(Camera::Main()->WorldToScreenPoint(point));
}

// Shows a useful first move: to a free place beside a twin on another shelf.
void AddFirstMoveHint(Object& holder, const RandomPosition& dealer) {
    const std::vector<ObjectController*> heads = ObjectController::AllIn(holder.GetScene());
    for (const Ref<Object>& slot : dealer.headPoses) {
        const Object* shelf = slot->Get<Occupant>().HomeShelf();
        for (const ObjectController* twin : heads) {
            // A stray has the twin's name but its home on another shelf than this slot's. The
            // first slot with such a pair wins, in the order in which the shelves were added. If
            // there is none, nothing is created.
            const auto stray = std::ranges::find_if(heads, [&](const ObjectController* head) {
                return head->HomeShelf() != shelf && head->GetObject().name == twin->GetObject().name;
            });
            if (twin->HomeShelf() != shelf || stray == heads.end()) continue;
            const Vec3 from = (*stray)->FirstPos();
            // The hint is pinned where the stray started, and its drag is the difference between
            // the two points on the canvas.
            art::DragHint(AddPinnedCanvas(holder, "Pin", from), {},
                          OnCanvas(slot->Position()) - OnCanvas(from));
            return;
        }
    }
}

void HintUntilAHeadIsHeld(Scene& scene, const RandomPosition& dealer) {
    Object& holder = scene.Create("Hint");
    EachFrame(holder, [&holder, &dealer] {
        if (LevelController::instance->levelState() != LevelController::LevelStates::Gameplay) return;
        // Having no children means that no hint has been made yet, so the search for a move is
        // repeated each frame until one is found.
        if (holder.ChildCount() == 0) AddFirstMoveHint(holder, dealer);
        if (std::ranges::any_of(ObjectController::AllIn(holder.GetScene()), &ObjectController::IsHeld)) {
            // Switching off the holder hides the hint with it, and nothing here switches it on
            // again.
            holder.SetActive(false);
        }
    });
}

// The first touch only starts the level, so it is asked for apart from the first drag.
void ShowTheTask(Object& hud, const LevelController& level) {
    constexpr const char* kTask = "One shelf for each face!";
    Object& beforePlay = art::StartBanner(hud, "🎭", kTask).root;
    Object& inPlay = art::TaskBanner(hud, "🎭", kTask).root;
    EachFrame(hud, [&] {
        // The two banners are never shown together: one belongs to the ready state, the other to
        // the time after it, until the count of isWin reaches howManyObjects.
        const bool isReady = MiniGames::ShellState() == GameState::Ready;
        beforePlay.SetActive(isReady);
        inPlay.SetActive(!isReady && level.isWin < level.howManyObjects);
    });
}

void CheerTheWin(Scene& scene, Object& hud, const LevelController& level) {
    Object& banner = art::PopInBanner(hud, "All sorted! 🤩", art::Tone::Green,
                                      {.anchor = anchor::kBottom, .at = {0, 110}})
                         .root;
    ParticleSystem& confetti = fx::ConfettiRain(scene, {.at = {0, 4.2f, -0.8f}});
    // The cue is an object of its own so that it can be switched off after one cheer without
    // hiding the canvas or the confetti. Left on, it would pop up the banner again each frame.
    Object& cue = scene.Create("Cheer");
    EachFrame(cue, [&] {
        if (level.isWin < level.howManyObjects) return;
        MiniGames::PopUp(banner);
        confetti.Play();
        cue.SetActive(false);
    });
}

}  // namespace

void BuildHeadSorting(Scene& scene) {
    auto& level = scene.Create("Level").Add<LevelController>();
    // Stands between the camera and the shelves, wide and high enough to stop rays meant for the
    // heads. The level's rules are given it as engel.
    level.engel = scene.Create("Blocker", {0, 2, -1.5f});
    level.engel->Add<BoxCollider>(Vec3(4, 6, 0.1f));

    auto& dealer = scene.Create("Dealer").Add<RandomPosition>();
    dealer.howManyLevels = 3;
    for (int shelf = 0; shelf < kShelfCount; ++shelf) AddShelf(scene, shelf, dealer);
    const std::array kinds = Kinds();
    for (int copy = 0; copy < kHeadsOfAKind; ++copy) {
        // The place in Kinds() decides which of the dealer's lists a head joins, and each round
        // adds one head to each list, so all four end up with kHeadsOfAKind.
        dealer.heads.emplace_back(AddHead(scene, kinds[0]));
        dealer.heads1.emplace_back(AddHead(scene, kinds[1]));
        dealer.heads2.emplace_back(AddHead(scene, kinds[2]));
        dealer.heads3.emplace_back(AddHead(scene, kinds[3]));
    }

    // The remainder keeps the index in range and gives three counts in a row three different
    // rooms: 2, 3 and 4 pick the entries 2, 0 and 1.
    const Showcase showcase = kShowcases.at(dealer.KindCount() % kShowcases.size());
    BuildMuseum(scene, showcase.room, showcase.velvet);
    AddCamera(scene, kView);

    HintUntilAHeadIsHeld(scene, dealer);
    Object& hud = art::Hud(scene);
    ShowTheTask(hud, level);
    CheerTheWin(scene, hud, level);
}

}  // namespace content
