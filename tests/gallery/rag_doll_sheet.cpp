/*
 * Drops two animated people as rag dolls and films the fall. The scene is built with the bodies
 * still under the animation's control, runs for a moment, and then LetFall hands each person over
 * to physics with a push of its own.
 */
#include "content/art/clips/clips.h"
#include "content/art/kit.h"
#include "engine/physics/collider.h"
#include "engine/physics/rag_doll.h"
#include "engine/physics/rigidbody.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using namespace engine;

void LetFall(const art::Person& person, Vec3 velocity) {
    // All bodies of a person get the same velocity, so the doll sets off as a whole instead of
    // being pulled apart at the joints.
    for (Rigidbody* body : person.root->FindAllInChildren<Rigidbody>()) {
        body->isKinematic = false;
        body->velocity = velocity;
    }
    for (CapsuleCollider* capsule : person.root->FindAllInChildren<CapsuleCollider>())
        capsule->SetEnabled(true);
}

void DrawRagDolls(Studio& studio) {
    Ref<art::Person> man;
    Ref<art::Person> woman;
    const auto build = [&](Scene& scene) {
        AddFloor(scene);
        // A box 1 high centred at -.5 has its top at 0, level with the ground on which the people
        // stand.
        scene.Create("Solid floor", {0, -.5f, 0}).Add<BoxCollider>(Vec3(20, 1, 20));
        AddCamera(scene, {0, 2.6f, -6}, {0, .9f, 0}, 29);
        art::Light(scene).shadowCentre = Vec3(0);
        man = art::Man(scene, {.at = {-.9f, 0, 0}, .facing = 160});
        woman = art::Woman(scene, {.at = {-.1f, .3f, .9f}, .facing = 100, .look = art::looks::Wife()});
        woman->animator->Start("Run", art::clips::PanicRun());
        AddRagDoll(*man->humanoid);
        AddRagDoll(*woman->humanoid);
    };
    studio.Open(build, 480, 340);
    studio.Step(.3f);
    LetFall(*man, {-.3f, 0, .6f});
    LetFall(*woman, {1, 1, 0});
    ContactSheet sheet(4);
    // Twelve pictures .2 s apart cover about 2.4 s of the fall.
    studio.Film(sheet, "falling", 12, .2f);
    studio.Save("rag-dolls", sheet.Compose());
}

const Sheet kRagDolls("rag-dolls", "A couple going limp, frame by frame", &DrawRagDolls);

}  // namespace
}  // namespace gallery
