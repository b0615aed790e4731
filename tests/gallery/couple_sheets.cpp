/*
 * Stages pairs of people in contact and photographs each pair three times. DrawCouples lists the
 * tableaux; Draw runs a tableau's stage function while the scene is being built, and that function
 * casts the two people, sets up their rigs and answers the object to look at closely. Draw then
 * steps the scene for a second and moves the camera around that object. The helpers rely on Cast
 * having given both bodies a FullBodyIk.
 */
#include "content/art/clips/clips.h"
#include "content/art/kit.h"
#include "engine/ik/hand_holding_rig.h"
#include "engine/ik/hand_interactions.h"
#include "engine/ik/kissing_rig.h"
#include "engine/ik/limb_ik.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using namespace engine;
namespace clips = art::clips;

// Facing is in degrees: 180 looks towards the front camera on the negative z side, 90 along
// positive x and 270 along negative x. The defaults let a standing, idle person be written as just
// a place and a facing.
struct Actor {
    Vec3 at;
    float facing;
    Clip clip = clips::Idle();
    float scale = 1;
};

// Refers to people made in a scene, so it must not be used once that scene is gone.
struct Couple {
    art::Person& man;
    art::Person& woman;
};

art::Person& Cast(Scene& scene, const art::Look& look, const Actor& actor) {
    art::Person& person =
        art::Someone(scene, {.at = actor.at, .facing = actor.facing, .scale = actor.scale, .look = look});
    person.animator->Start("Shown", actor.clip);
    // HoldHands, Kiss and Reach fetch this component with Get, so it has to be there before any of
    // them runs.
    person.root->Add<FullBodyIk>();
    if (person.humanoid->IsSeated()) art::Chair(scene, {.at = actor.at, .facing = actor.facing});
    return person;
}

Couple Cast(Scene& scene, const Actor& man, const Actor& woman) {
    // Braced initialisers are evaluated from left to right, so the man is always created before
    // the woman.
    return {Cast(scene, art::looks::Boyfriend(), man), Cast(scene, art::looks::Wife(), woman)};
}

// These answer the spot that deserves a close look.
Object& HoldHands(Scene& scene, const Couple& couple, std::optional<Vec3> at = std::nullopt) {
    auto& rig = scene.Create("Hands").Add<HandHoldingRig>();
    rig.Join(couple.woman.root->Get<FullBodyIk>(), couple.man.root->Get<FullBodyIk>());
    // Without a given spot the rig keeps its own default meeting point.
    if (at) rig.meetingPoint = scene.Create("Clasp", *at);
    return rig.RightHandTarget();
}

Object& Kiss(Scene& scene, const Couple& couple) {
    auto& rig = scene.Create("Kiss").Add<KissingRig>();
    rig.partner1.body = couple.man.root->Get<FullBodyIk>();
    rig.partner2.body = couple.woman.root->Get<FullBodyIk>();
    rig.weight = 1;
    return couple.man.humanoid->Lips();
}

Object& Reach(Scene& scene) {
    const Couple couple = Cast(scene, {{-.8f, 0, 0}, 110}, {{.7f, 0, 0}, 240});
    Object& lamp = art::TableLamp(scene, {.at = {-.05f, .8f, -.2f}});
    auto& touch = lamp.Add<InteractionObject>();
    // Draw takes its pictures after one second, so a hold of ten seconds keeps the hand on the
    // lamp in all of them.
    touch.holdSeconds = 10;
    couple.man.root->Add<HandInteractions>().StartInteraction(Effector::RightHand, touch);
    couple.woman.root->Get<FullBodyIk>().leftHand = {scene.Create("High", {.3f, 1.8f, -.3f}), 1, 0};
    for (art::Person* person : {&couple.man, &couple.woman}) {
        auto& look = person->root->Add<LookAtIk>();
        look.target = lamp;
        look.positionWeight = 1;
    }
    return lamp;
}

Object& PeekUnderTable(Scene& scene) {
    const Couple couple =
        Cast(scene, {{-.6f, 0, 0}, 90, clips::Sit()}, {{.6f, 0, 0}, 270, clips::SitAtTable()});
    // One object serves twice: the man's right foot goes to it and the woman looks at it.
    Object& foot = scene.Create("Foot", {.05f, .38f, -.12f});
    couple.man.root->Add<LimbIk>().rightFoot = {foot, 1, 0};
    auto& peek = couple.woman.root->Add<LimbIk>();
    peek.spine = {scene.Create("Peek", {.4f, .8f, -.6f}), 1, 0};
    peek.lookAt = {foot, 1};
    return couple.woman.humanoid->Lips();
}

Object& Carry(Scene& scene) {
    // Both stand on the same spot with the same facing, so the two clips alone place one body
    // against the other. The Couple is a temporary, but its members are references, so the hand
    // answered here outlives it.
    return *Cast(scene, {{0, 0, 0}, 180, clips::Carry()}, {{0, 0, 0}, 180, clips::BeCarried()})
                .woman.rightHand;
}

Object& Drink(Scene& scene) {
    const Couple couple =
        Cast(scene, {{-.4f, 0, 0}, 150, clips::Drink()}, {{.4f, 0, 0}, 250, clips::Mirrored(clips::Drink())});
    // The clip is mirrored for the woman, so her cup must go in the left hand where his glass goes
    // in the right.
    art::Hold(couple.man, Side::Right, art::WineGlass(scene));
    art::Hold(couple.woman, Side::Left, art::PaperCup(scene));
    return couple.woman.humanoid->Lips();
}

struct Tableau {
    const char* name;
    std::function<Object&(Scene&)> stage;
};

// Each tableau from the front, close up, and close up from elsewhere.
void Draw(Studio& studio, const std::string& name, const std::vector<Tableau>& tableaux) {
    // Six is two tableaux of three shots each.
    ContactSheet sheet(6);
    for (const Tableau& tableau : tableaux) {
        // Both are filled in while the scene is built and read after Open returns, so they live
        // outside the build function. Declaring them inside the loop keeps one tableau's objects
        // from being used for the next.
        Ref<Object> spot;
        Ref<Object> camera;
        const auto build = [&](Scene& scene) {
            AddFloor(scene);
            camera = AddCamera(scene, {0, 1.7f, -4.4f}, {0, .92f, 0}, 28).GetObject();
            art::Light(scene).shadowCentre = Vec3(0);
            spot = tableau.stage(scene);
        };
        studio.Open(build, 320, 340);
        studio.Step(1);
        sheet.Add(studio.Shot(), tableau.name);
        // These are offsets from the spot: one from just in front, one from behind and higher. For
        // lips at (0, 1.5, 0) the camera goes to (0, 1.65, -1.3) and then (.25, 1.95, 1.3). There
        // is no Step in between, so the pose is not moved on.
        for (const Vec3& from : {Vec3(0, .15f, -1.3f), Vec3(.25f, .45f, 1.3f)}) {
            camera->SetPosition(spot->Position() + from);
            // Turning comes after moving, because the direction to the spot depends on where the
            // camera stands.
            camera->LookAt(spot->Position());
            sheet.Add(studio.Shot());
        }
    }
    studio.Save(name, sheet.Compose());
}

void DrawCouples(Studio& studio) {
    const Actor heOnTheLeft{{-.34f, 0, 0}, 180};
    const Actor sheOnTheRight{{.34f, 0, 0}, 180};
    const Clip walk = clips::Walk();
    const Clip sit = clips::Sit();
    const Clip kiss = clips::Kiss();
    // The lambdas spell out Object& because a deduced return type would drop the reference and try
    // to answer a copy. They may capture locals by reference, since Draw calls them before this
    // function returns.
    Draw(studio, "couples-hands",
         {{"side by side",
           [&](Scene& s) -> Object& { return HoldHands(s, Cast(s, heOnTheLeft, sheOnTheRight)); }},
          {"walking",
           [&](Scene& s) -> Object& {
               return HoldHands(s, Cast(s, {{-.45f, 0, 0}, 180, walk}, {{.45f, 0, 0}, 180, walk, .95f}));
           }},
          {"across a table",
           [&](Scene& s) -> Object& {
               return HoldHands(s, Cast(s, {{-.6f, 0, 0}, 90, sit}, {{.6f, 0, 0}, 270, sit}),
                                Vec3(0, .8f, .1f));
           }},
          {"seated",
           [&](Scene& s) -> Object& {
               return HoldHands(s, Cast(s, {{-.34f, 0, 0}, 180, sit}, {{.34f, 0, 0}, 180, sit}));
           }},
          {"reaching", Reach},
          {"peeking", PeekUnderTable},
          {"carrying", Carry},
          {"drinking", Drink}});
    Draw(studio, "couples-kisses",
         {{"kiss",
           [&](Scene& s) -> Object& {
               return Kiss(s, Cast(s, {{-.24f, 0, 0}, 90, kiss}, {{.24f, 0, 0}, 270}));
           }},
          {"tall and short",
           [&](Scene& s) -> Object& {
               return Kiss(s, Cast(s, {{-.25f, 0, 0}, 90, kiss, 1.06f}, {{.25f, 0, 0}, 270, kiss, .92f}));
           }},
          {"far apart",
           [&](Scene& s) -> Object& {
               // The lovers stand .84 apart here against .48 in the first tableau, so the rig has
               // to bridge a wider gap.
               return Kiss(s, Cast(s, {{-.42f, 0, 0}, 90, kiss}, {{.42f, 0, 0}, 270, kiss}));
           }},
          {"side by side", [&](Scene& s) -> Object& {
               return Kiss(s, Cast(s, {{-.3f, 0, 0}, 180, clips::Seated(kiss)},
                                   {{.3f, 0, 0}, 180, clips::Seated(kiss)}));
           }}});
}

const Sheet kCouples("couples", "Two people holding hands, reaching, carrying and kissing", &DrawCouples);

}  // namespace
}  // namespace gallery
