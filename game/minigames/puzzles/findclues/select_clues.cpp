/*
 * Casts a ray from each touch during play and lets the tag of the object it hits choose the
 * response: collect a clue, toggle a soft object or break a breakable one. Finding the last clue
 * starts the level's ending.
 */
#include "game/minigames/puzzles/findclues/select_clues.h"

#include "engine/physics/physics.h"
#include "engine/platform/pointer.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/puzzles/findclues/blendble_objects_bool.h"
#include "game/minigames/puzzles/findclues/clues_go.h"
#include "game/minigames/puzzles/findclues/level_controller.h"

namespace MiniGames::FindClues {
namespace {

constexpr float kOpeningSeconds = 0.2f;
constexpr Vec3 kLiftWhenOpen{0.06f, 0.15f, 0};

// Adds its way bit by bit, so that moves that overlap still cancel out and the object does not wander off.
void MoveBy(Object& object, const Vec3& offset) {
    // `progress` is the total so far, so only the part since the last step is added. With an
    // offset of 0.15 and progress 0.4 and then 1, the steps are 0.06 and 0.09.
    TweenFromTo(object, 0, 1, kOpeningSeconds, [&object, offset, done = 0.0f](float progress) mutable {
        object.SetLocalPosition(object.LocalPosition() + offset * (progress - done));
        done = progress;
    });
}

}  // namespace

void SelectClues::OnTouchDown() {
    if (LevelController::instance->levelState() != LevelController::LevelStates::Gameplay) return;
    const std::optional<RayHit> hit = Physics::RaycastFromScreen(Pointer::Position());
    if (!hit) return;
    Object& touched = *hit->object;
    if (touched.tag == kClueTag) {
        Pick(touched);
    } else if (touched.tag == kSoftTag) {
        OpenOrClose(touched);
    } else if (touched.tag == kBreakableTag) {
        touched.Child(0).SetActive(false);
        touched.Child(1).SetActive(true);
    }
}

void SelectClues::Pick(Object& clue) {
    ++isWin;
    // Without its collider the clue cannot be hit again while it flies, which would count it
    // twice.
    clue.Get<Collider>().SetEnabled(false);
    clue.Get<CluesGo>().GoAndFadeAway();
    if (isWin == howManyObjs) StartRoutine(LevelController::instance->WaitForEnd());
}

void SelectClues::OpenOrClose(Object& soft) {
    Tweens::KillTarget(soft);
    bool& isOpen = soft.Get<BlendbleObjectsBool>().isOpening;
    isOpen = !isOpen;
    auto& mesh = soft.Get<SkinnedMeshRenderer>();
    TweenBlendShape(mesh, 0, isOpen ? SkinnedMeshRenderer::kFullWeight : 0, kOpeningSeconds)
        .Id(GetObject())
        .OnComplete(mesh, [&mesh] { mesh.GetObject().Get<MeshCollider>().mesh = Mesh(mesh.BakeMesh()); });
    if (soft.ChildCount() >= 2) MoveBy(soft.Child(1), isOpen ? kLiftWhenOpen : -kLiftWhenOpen);
}

}  // namespace MiniGames::FindClues
