/*
 * Stages the texting puzzle: two actors in front of a split backdrop, a phone that slides up over
 * them, and the cameras that film it. ReadTextingData loads the chats and returns a builder, and
 * BuildTexting creates the manager first, because the actors hang their callbacks on its object.
 * From then on the manager's current node drives the show: Cue turns it into a state name, Direct
 * plays that state, and the effects watch the animators. The start button begins the chat.
 */
#include "content/art/widgets/idle_motion.h"
#include "content/scenes/puzzles/texting/parts.h"
#include "engine/platform/folders.h"
#include "engine/render/camera.h"
#include "game/minigames/puzzles/texting/visual.h"

// A wife at home texts her husband, who is not where he says he is. Her phone slides up in front of them.
namespace content {

using namespace texting;

namespace {

using art::Person;
using Minigames::Texting::Visual;
using Type = TextingScenario::Type;

// The order in which BuildTexting passes the views gives them their index: this one is 0, and the
// closer one is 1, which the start button asks for.
constexpr Framing kWholeView{.from = {0, 2, -6.2f}, .towards = {0, 0.95f, 0}};
constexpr Framing kOverThePhoneView{
    .from = {0, 1.55f, -5.6f}, .towards = {0, 0.74f, 0}, .blendSeconds = 0.5f};
constexpr art::Placement kInThePalm{.at = {0, -0.035f, -0.03f}, .scale = 1.3f, .pitch = 90};
// Of the handset's top edge, from the middle of the screen.
constexpr float kHandsetDown = -760;
// The top edge ends a little above the middle of the screen, which leaves the upper part to the
// actors.
constexpr float kHandsetUp = 92;

// The clip that someone plays while a node is the current one.
struct Acting {
    // The fields match the five state names that Cue returns, and Direct pairs them up. A new name
    // needs a field here and a state there.
    Clip writing;
    Clip reading;
    Clip deciding;
    Clip success;
    Clip fail;
};

// Both actors are cued from the same node, with the roles swapped: during an incoming message he
// gets "Write" and she gets "Read". With no current node both get "Write".
const char* Cue(const TextingScenario::State* node, bool isWife) {
    if (!node) return "Write";
    switch (node->type) {
        case Type::IncomingMessage:
        case Type::IncomingImage: return isWife ? "Read" : "Write";
        case Type::SendingMessage:
        case Type::SendingImage: return isWife ? "Write" : "Read";
        // For this kind of choice both of them keep reading, unlike the two kinds below, where
        // they get "Decide".
        case Type::InputWithThree: return "Read";
        case Type::InputWithTwo:
        case Type::InputWithImages: return "Decide";
        case Type::Success: return "Success";
        // Leaves the switch for the shared return at the end, which also gives a value without a
        // case of its own an answer.
        case Type::Fail: break;
    }
    return "Fail";
}

// He starts out idle, because that is the pose that his profile picture keeps.
void Direct(const TextingManager& manager, const Person& person, const Acting& acting, bool isWife) {
    Animator& animator = *person.animator;
    // The names must be spelt as in Cue and in the calls to PlayDuring, since the states are found
    // by them.
    animator.State("Write", acting.writing)
        .State("Read", acting.reading)
        .State("Decide", acting.deciding)
        .State("Success", acting.success)
        .State("Fail", acting.fail);
    // `isWife` is copied because the parameter ends with this call, while the callback goes on.
    // The manager and the animator are used by reference and have to last.
    EachFrame(manager.GetObject(), [&, isWife] {
        const char* cue = Cue(manager.CurrentState(), isWife);
        // Plays on a change of cue, not on every frame, so a clip is left to run while the node
        // stays the same.
        if (!animator.IsIn(cue)) animator.Play(cue);
    });
}

void PlayDuring(Object& director, const Person& person, const char* state, ParticleSystem& effect) {
    // The effect follows the animator rather than the node, so it runs while the actor is in that
    // state and stops afterwards. The pointer is copied, not the text, so `state` should be a
    // literal, as it is in the calls here.
    EachFrame(director, [&, state] { person.animator->IsIn(state) ? effect.Play() : effect.Stop(); });
}

const Person& CastWife(Scene& scene, TextingManager& manager) {
    const Person& wife = art::Woman(scene, {.at = {-0.52f, 0, 0},
                                            .facing = 165,
                                            .wardrobe = {looks::Wife(), looks::Heroine(), looks::Woman(2),
                                                         looks::Woman(3), looks::Woman(10)}});
    // The phone hangs on the hand and moves with it through the clips.
    art::Phone(*wife.leftHand, kInThePalm, art::palette::kYellow);
    Direct(manager, wife,
           {.writing = clips::WithFace(clips::Text(), {.smile = 0.7f, .angry = 0.4f}),
            .reading = clips::WithFace(clips::Read(), {.angry = 0.7f}),
            .deciding = clips::Think(),
            .success = clips::Victory(),
            .fail = clips::Facepalm()},
           true);
    PlayDuring(manager.GetObject(), wife, "Success", fx::ConfettiRain(scene, {.at = {0, 2.7f, -0.3f}}));
    PlayDuring(manager.GetObject(), wife, "Fail", fx::Anger(*wife.head));
    return wife;
}

const Person& CastHusband(Scene& scene, TextingManager& manager) {
    const Person& husband = art::Man(scene, {.at = {0.52f, 0, 0},
                                             .facing = 192,
                                             .wardrobe = {looks::Husband(), looks::Boyfriend(), looks::Man(2),
                                                          looks::Man(3), looks::Man(5)}});
    Object& phone = art::Phone(*husband.leftHand, kInThePalm, art::palette::kLime);
    // He needs both hands to cry.
    EachFrame(manager.GetObject(), [&] { phone.SetActive(!husband.animator->IsIn("Success")); });
    // Success and fail are meant from the wife's side: when she catches him out he cries, and when
    // she does not he dances.
    Direct(manager, husband,
           {.writing = clips::Text(),
            .reading = clips::WithFace(clips::Read(), {.surprised = 0.9f}),
            .deciding = clips::WithFace(clips::Read(), {.surprised = 0.4f, .sad = 0.8f, .gazeX = 0.7f}),
            .success = clips::Cry(),
            .fail = clips::DiscoDance()},
           false);
    PlayDuring(manager.GetObject(), husband, "Decide", fx::Sweat(*husband.head));
    PlayDuring(manager.GetObject(), husband, "Success", fx::Tears(*husband.head));
    return husband;
}

// It hangs on an object of its own, so that the copy of the husband has none.
Object& AddTag(Scene& scene, const Person& person, std::string name, art::Tone tone) {
    // The position is read once, so the tag stays 2 above the place where the person stood at the
    // start and does not follow a movement.
    Object& pin = AddPinnedCanvas(scene, "Tag", person.root->Position() + Vec3(0, 2.0f, 0));
    Object& tag = AddRect(pin, "Holder", {});
    Object& plate = art::Panel(tag, {.size = {150, 40}}, tone, 18).GetObject();
    // Cancels the scale of the holder: when that is kTagScale, the plate has its natural size of
    // 150 by 40.
    plate.SetLocalScale(1 / TextingManager::kTagScale);
    art::Label(plate, std::move(name), Stretched(8, 2), 26);
    return tag;
}

// Films the giant copy of the husband, far off the set.
Sprite AddProfileCamera(Object& spot) {
    // The face is 1.61 up on a person of normal size, so the height is multiplied by the copy's
    // scale. The camera stands 12 in front of that point.
    const Vec3 face = Visual::kProfilePosition + Vec3(0, 1.61f, 0) * Visual::kProfileScale;
    auto& camera = spot.Create("ProfileCamera", face - kForward * 12.0f).Add<Camera>();
    camera.fieldOfView = 26;
    // With the face at 12, things more than 8 behind it are cut off, and the plain background
    // shows instead.
    camera.farClip = 20;
    camera.background = art::palette::kSky;
    // The camera draws into this small square picture instead of onto the screen, and the phone's
    // header shows it.
    camera.targetTexture = Sprite::RenderTexture(128, 128);
    return camera.targetTexture;
}

void AddStart(Object& hud, TextingManager& manager, Object& handset, CameraController& cameras) {
    manager.task =
        art::TaskBanner(hud, "🤥", "Catch him out in his lie!", {.anchor = anchor::kTop, .at = {0, -142}})
            .root;
    // The pulse moves the holder, so the button inside keeps its own scale.
    Object& holder = AddRect(hud, "StartHolder", {.anchor = anchor::kBottom, .at = {0, 130}});
    art::Pulse(holder);
    Button& start = art::TextButton(holder, "Start", "💬 Open chat", {.size = {340, 92}});
    // The camera blends for 0.5 seconds while the phone rises for 0.45, so the view tips down as
    // the handset comes in.
    start.onClick.Add(manager, [&] {
        manager.StartGame(start.GetObject());
        cameras.ChangeCamera(1);
        TweenLocalMove(handset, Axis::Y, kHandsetUp, 0.45f);
    });
}

void BuildTexting(Scene& scene, const std::vector<TextingScenario>& chats) {
    // Made before the cast, the tags and the handset, all of which are handed to it or read from
    // it.
    auto& manager = scene.Create("Level").Add<TextingManager>();
    manager.scenarios = chats;
    art::Light(scene, art::Mood::Indoors);
    CameraController& cameras = AddCameras(scene, {kWholeView, kOverThePhoneView});
    const Person& wife = CastWife(scene, manager);
    const Person& husband = CastHusband(scene, manager);
    manager.wifesTag = AddTag(scene, wife, "You", art::Tone::Pink);
    manager.husbandsTag = AddTag(scene, husband, "Husband", art::Tone::Blue);

    auto& visual = scene.Create("Visual").Add<Visual>();
    visual.man = husband.root;
    visual.woman = wife.root;
    visual.environments = Backdrops(scene);
    // Has to exist before the handset, because the profile camera is created on it and the header
    // needs that camera's picture.
    visual.profileSpot = scene.Create("ProfileSpot");

    Object& hud = art::Hud(scene);
    Object& handset = AddHandset(hud, manager, AddProfileCamera(*visual.profileSpot));
    // Parks the phone below the screen until the start button brings it up.
    handset.SetLocalPosition({0, kHandsetDown, 0});
    AddStart(hud, manager, handset, cameras);
}

}  // namespace

Scenes::Builder ReadTextingData() {
    // The chats are read when this function is called, not when the scene is built. The builder
    // keeps them, so building the scene again does not go back to the folder.
    return
        [chats = LoadTextingScenarios(AssetFolder() / "chats")](Scene& scene) { BuildTexting(scene, chats); };
}

}  // namespace content
