/*
 * Lets the player pull physics bodies about with the pointer. A press casts a ray, and a hit on a
 * suitable body creates an anchor at the hit point, tied to the body by a spring. While the press
 * lasts, Update moves the anchor under the pointer; the release destroys it. The anchor keeps the
 * depth at which the body was grabbed, so a drag runs in a plane that faces the camera.
 */
#include "game/shell/input/drag_rigidbody.h"

#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/platform/pointer.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/input/camera_plane.h"

using namespace engine;

namespace {

Vec3 PointerPosition() {
    return {Pointer::Position(), 0};
}

}  // namespace

void DragRigidbody::Update() {
    if (isDrag) OnDrag();
}

void DragRigidbody::OnTouchDown() {
    isDrag = true;
    if (check) HandleInputBegin(PointerPosition());
    GameManager& game = GameManager::instance();
    // A touch starts play even where dragging is not allowed.
    if (game.State() == GameState::Ready) game.UpdateGameState(GameState::GamePlay);
}

void DragRigidbody::OnTouchUp() {
    isDrag = false;
    if (check) HandleInputEnd(PointerPosition());
}

void DragRigidbody::OnDrag() {
    if (check) HandleInput(PointerPosition());
}

void DragRigidbody::HandleInputBegin(const Vec3& screenPosition) {
    const std::optional<RayHit> hit = Physics::RaycastFromScreen(screenPosition);
    if (!hit || hit->object->layer != LayerNamed(kLayerName)) return;
    Rigidbody* body = hit->collider->AttachedBody();
    if (!body) return;
    dragDepth = CameraPlane::CameraToPointDepth(*Camera::Main(), hit->point);
    jointTrans = AttachJoint(*body, hit->point);
}

void DragRigidbody::HandleInput(const Vec3& screenPosition) {
    if (!jointTrans) return;
    jointTrans->SetPosition(CameraPlane::ScreenToWorldPlanePoint(*Camera::Main(), dragDepth, screenPosition));
}

void DragRigidbody::HandleInputEnd(const Vec3& /*screenPosition*/) {
    // The joint sits on the anchor and goes with it, which frees the body.
    if (jointTrans) jointTrans->Destroy();
    jointTrans = nullptr;
}

Object& DragRigidbody::AttachJoint(Rigidbody& body, const Vec3& point) const {
    // In the level's own scene, so that a level that ends in mid-drag takes it along.
    Object& attachment = GetScene().Create("Attachment Point", point);
    // Kinematic, so that the spring pulls the body to the anchor and not the anchor to the body.
    attachment.Add<Rigidbody>().isKinematic = true;
    auto& joint = attachment.Add<DrivenJoint>();
    joint.positionDrive = joint.rotationDrive = {.spring = force, .damper = damping};
    joint.Connect(body);
    return attachment;
}
