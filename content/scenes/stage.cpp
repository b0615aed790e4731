/*
 * Gives a scene its cameras and holders, and attaches small behaviours that call a function of the
 * caller's in every frame. EachFrame's Director calls it in Update, whereas the Lifter and Shifter
 * behind Lift and Shift wait for LateUpdate, because they add to a pelvis that the clip must have
 * placed first.
 */
#include "content/scenes/stage.h"

namespace content {
namespace {

class Director : public Behaviour {
public:
    explicit Director(std::function<void()> direct) : direct(std::move(direct)) {}
    // A copy would go on directing the original's actors.
    Director(const Director&) = delete;

private:
    // The high number puts this Update after the rules', so that the function sees what they have
    // settled in the same frame.
    int ExecutionOrder() const override { return 100; }
    void Update() override { direct(); }

    std::function<void()> direct;
};

class Lifter : public Behaviour {
public:
    explicit Lifter(std::function<float()> height) : height(std::move(height)) {}
    // The function is not told whose height it gives, so a copy would follow the first person's.
    // Shifter passes its root along and may be copied.
    Lifter(const Lifter&) = delete;

private:
    // The clip has placed the pelvis by now, and places it afresh in the next frame.
    void LateUpdate() override {
        const auto& body = GetObject().Get<Humanoid>();
        if (body.isLimp) return;
        Object& pelvis = body.GetBone(Bone::Pelvis);
        pelvis.SetPosition(pelvis.Position() + kUp * height());
    }

    std::function<float()> height;
};

class Shifter : public Behaviour {
public:
    explicit Shifter(std::function<Vec3(const Object& root)> offset) : offset(std::move(offset)) {}

private:
    void LateUpdate() override {
        const auto& body = GetObject().Get<Humanoid>();
        if (body.isLimp) return;
        Object& pelvis = body.GetBone(Bone::Pelvis);
        pelvis.SetPosition(pelvis.Position() + offset(GetObject()));
    }

    std::function<Vec3(const Object& root)> offset;
};

}  // namespace

VirtualCamera& AddCamera(Object& parent, const Framing& framing) {
    Object& object = parent.Create("Camera", framing.from);
    // Both points are in the parent's space, so the rotation is a local one. They must differ to
    // give a direction: from (0, 2, -5) towards (0, 1, 0) the view is along (0, -1, 5).
    object.SetLocalRotation(LookRotation(framing.towards - framing.from));
    auto& camera = object.Add<VirtualCamera>();
    camera.fieldOfView = framing.fieldOfView;
    camera.blendSeconds = framing.blendSeconds;
    return camera;
}

CameraController& AddCameras(Object& parent, const std::vector<Framing>& framings) {
    Object& holder = parent.Create("Cameras");
    auto& controller = holder.Add<CameraController>();
    for (const Framing& framing : framings) {
        VirtualCamera& camera = AddCamera(holder, framing);
        // Only the first camera finds the list empty, so this has to come before the camera is
        // added to it.
        camera.SetEnabled(controller.virtualCameras.empty());
        controller.virtualCameras.emplace_back(camera);
    }
    return controller;
}

Object& Variant(Object& parent, std::string name) {
    Object& holder = parent.Create(std::move(name));
    holder.SetActive(false);
    return holder;
}

void EachFrame(Object& object, std::function<void()> direct) {
    object.Add<Director>(std::move(direct));
}

void Lift(const art::Person& person, std::function<float()> height) {
    person.root->Add<Lifter>(std::move(height));
}

void Shift(const art::Person& person, std::function<Vec3(const Object& root)> offset) {
    person.root->Add<Shifter>(std::move(offset));
}

}  // namespace content
