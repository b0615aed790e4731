/*
 * Sets up a shop where wares drop into a fenced tray and are picked out two at a time.
 * BuildShoeSorting asks the spawner for the round early, because the colours, the wares on the
 * wall, the shopkeeper's look and the banner depend on it. The spawner and the ChooseController
 * share the pile's parent object, whose children are the wares still to be sorted. The
 * controller's onJudged signal then drives the shopkeeper and the effects, and puts the hint away.
 */
#include "content/scenes/puzzles/shoe_sorting/sets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/common/staging.h"
#include "game/minigames/puzzles/shoesorting/choose_controller.h"
#include "game/minigames/puzzles/shoesorting/level_controller.h"
#include "game/minigames/puzzles/sorting/spawn_sorting.h"

// After the sale: the stock lies jumbled in a tray, and the shopkeeper watches it being boxed in pairs.
namespace content {
namespace {

using namespace MiniGames::ShoeSorting;
using namespace shoe_sorting;
using MiniGames::Sorting::SpawnSorting;

constexpr Framing kView{.from = {0, 14.2f, -13.6f}, .towards = {0, 0, 0.1f}, .fieldOfView = 32.5f};
// Lays a ware on its side, with its top away from the camera.
constexpr float kLying = 90;
constexpr int kExtraPairs = 2;
// Wares slide off each other, so the pile spreads out and none stays propped above the rim.
constexpr float kWareFriction = 0.3f;

void BuildWare(Object& thing, const Mesh& mesh) {
    thing.tag = ChooseController::targetTag;
    // The turn stays within 70 degrees either way, so no ware starts with its top towards the
    // camera.
    thing.SetLocalEulerAngles({kLying, Random::NewStream().Range(-70.0f, 70.0f), 0});
    thing.Add<MeshRenderer>(mesh);
    thing.Add<MeshCollider>(mesh).friction = kWareFriction;
    auto& body = thing.Add<Rigidbody>();
    // Damping takes the speed out of the tumbling wares, so that the pile comes to rest.
    body.linearDamping = 0.5f;
    body.angularDamping = 0.9f;
}

std::vector<Template> TemplatesOf(const std::vector<wares::Ware>& stock) {
    std::vector<Template> templates;
    for (const wares::Ware& ware : stock) {
        // The mesh is made once for each ware and kept in the function, which may run many times
        // and must not refer to the loop's variable.
        templates.push_back({ware.name, [mesh = ware.PileMesh()](Object& thing) { BuildWare(thing, mesh); }});
    }
    return templates;
}

void AddBoxes(Scene& scene, ChooseController& chooser, art::Paint color) {
    chooser.parent = scene.Create("Boxes", {0, 0, -3.72f});
    for (int box = 0; box < 2; ++box) {
        const float x = box == 0 ? -1.02f : 1.02f;
        art::Place(*chooser.parent, "Box", GiftBox(color), {.at = {x, -0.04f, 0}});
        // The spot where a ware goes hangs from the same parent as its box, so moving that parent
        // moves both together. `boxes` must already have two entries, as at() does not add any.
        chooser.boxes.at(box) = art::Group(*chooser.parent, "Spot", {.at = {x, 0.45f, 0}, .pitch = 60});
    }
}

void CastShopkeeper(Scene& scene, ChooseController& chooser, const art::Look& look) {
    // She leans back, so that the high camera sees her face.
    Object& spot =
        art::Group(scene, "BehindTheCounter", {.at = {0, 0, 3.5f}, .scale = kLifeSize, .pitch = 20});
    const art::Person& keeper = art::Woman(spot, {.at = {0, -art::kCounterHeight + 0.08f, 0},
                                                  .facing = 180,
                                                  .look = look,
                                                  .seated = true,
                                                  .detail = art::Detail::Low});
    Animator& animator = *keeper.animator;
    // "Watch" is the resting state, to which "pair" and "odd" return. "done" has no way back, so
    // she goes on cheering.
    animator.Start("Watch", clips::HandsOnHips())
        .OnTrigger("pair", clips::Lasting(1.2f, clips::Clap()))
        .Then("Watch")
        .OnTrigger("odd", clips::Shrug())
        .Then("Watch")
        .OnTrigger("done", clips::Cheer());

    ParticleSystem& hearts = fx::HeartBurst(scene, {.at = {0, 0.8f, -3.7f}, .scale = 2.2f});
    ParticleSystem& confetti = fx::Confetti(scene, {.scale = kLifeSize});
    ParticleSystem& frown = fx::Reaction(scene, "❌", {.at = {0, 0, -3.9f}, .scale = 2.4f});
    chooser.onJudged.Add(keeper, [&](bool isPair) {
        // The pile counts as empty only if picked wares have left this parent before the signal
        // comes. The last pair sets off "done" in place of "pair", but still gets its hearts.
        const bool isDone = chooser.firstParent->ChildCount() == 0;
        animator.SetTrigger(isDone ? "done" : isPair ? "pair" : "odd");
        (isPair ? hearts : frown).Play();
        if (isDone) confetti.Play();
    });
}

// Points at something in the pile, and then at its twin, until two picks have been judged.
void HintAtTheFirstPair(Scene& scene, ChooseController& chooser) {
    Object& hint = scene.Create("Hint");
    art::TappingHint(AddPinnedCanvas(hint, "Pin", Vec3(0)), {});
    chooser.onJudged.Add(hint, [&hint](bool) { hint.SetActive(false); });
    EachFrame(hint, [&hint, &chooser, target = Ref<Object>()]() mutable {
        const Object* waiting = chooser.Waiting();
        // Another must lie clearly higher to draw the hand away.
        constexpr float kLead = 0.3f;
        // A ware that has lost the tag given in BuildWare can no longer be picked, so the hand has
        // to look for another.
        if (target && target->tag != ChooseController::targetTag) target = nullptr;
        for (Object* thing : chooser.firstParent->Children()) {
            // Once one ware is waiting, only those of the same name will do.
            if (waiting && thing->name != waiting->name) continue;
            const bool isStale = !target || (waiting && target->name != waiting->name);
            // With wares at heights 1, 1.2 and 1.5, in that order, the hand takes the first,
            // ignores the second, which is only 0.2 higher, and moves to the third. This keeps it
            // from flickering between near equals while the pile settles.
            if (isStale || thing->Position().y > target->Position().y + kLead) target = thing;
        }
        if (target) hint.SetPosition(target->Position());
    });
}

}  // namespace

void BuildShoeSorting(Scene& scene) {
    scene.Create("Level").Add<LevelController>();
    AddCamera(scene, kView);

    const std::vector<wares::Ware> shoes = wares::Shoes();
    const std::vector<wares::Ware> perfumes = wares::Perfumes();
    auto& spawner = scene.Create("Spawner").Add<SpawnSorting>();
    spawner.shoes = TemplatesOf(shoes);
    spawner.perfume = TemplatesOf(perfumes);
    spawner.parent = scene.Create("Pile", {0, 1, 0});
    // The amount is reckoned from the shoes in the perfume round as well.
    spawner.howManyFish = 2 * static_cast<int>(shoes.size()) + kExtraPairs;
    spawner.howMuschVar = 3;

    const int round = spawner.Round();
    const bool sellsPerfume = round == SpawnSorting::kPerfumeRound;
    // One colour scheme for each round; at() throws if the round is not 0, 1 or 2.
    const art::RoomColors colors =
        std::array{art::scheme::kTeal, art::scheme::kSky, art::scheme::kBerry}.at(round);
    BuildBoutique(scene, colors, sellsPerfume ? perfumes : shoes);
    const int fenceLayer = LayerNamed("Fence");
    FenceTheTray(scene, fenceLayer);

    auto& chooser = scene.Create("Chooser").Add<ChooseController>();
    // AddCamera must have run by now, or there would be no main camera of this scene to hand over.
    chooser.cameraScene = Camera::Main();
    // Taps pass through the fence, whose tall unseen blocks would otherwise catch them before they
    // reach the wares.
    chooser.tapLayers = ~MaskOf(fenceLayer);
    chooser.firstParent = spawner.parent;
    AddBoxes(scene, chooser, colors.drapes);
    CastShopkeeper(scene, chooser, looks::Woman(round));

    art::TaskBanner(art::Hud(scene), sellsPerfume ? "🌸" : "👠", "Tap two of a kind!");
    HintAtTheFirstPair(scene, chooser);
}

}  // namespace content
