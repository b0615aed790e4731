/*
 * Checks ray casts, triggers, pointer events, rigid bodies, joints and rag dolls against small
 * scenes. A witness behaviour turns the callbacks it gets into one string, so a single comparison
 * covers both which events came and in what order. The fixture supplies a floor, crates and a
 * downward ray that measures how high things reach. Queries see changed poses at once, whereas
 * contacts and motion need time to pass.
 */
#include "engine/physics/physics.h"

#include "engine/physics/joints.h"
#include "engine/physics/rag_doll.h"
#include "engine/platform/pointer.h"
#include "engine/render/camera.h"
#include "engine/tween/object_tweens.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

// Writes + for entering a trigger, - for leaving it and ! for a collision, each with the other
// object's name. Stays are only counted, as there is one for each physics step.
class Witness : public Behaviour, public TriggerListener, public CollisionListener, public PointerListener {
public:
    std::string seen;
    int stays = 0;

    void OnTriggerEnter(Collider& other) override { seen += "+" + other.GetObject().name; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { seen += "-" + other.GetObject().name; }
    void OnCollisionEnter(Collider& other) override { seen += "!" + other.GetObject().name; }
    void OnPointerDown() override { seen += "down "; }
    void OnPointerDrag() override { seen += "drag "; }
    void OnPointerUp() override { seen += "up"; }
};

// One triangle that rises from 0 at z = -1 to the given height at z = 1. Above the origin it is
// half as high, so Slope(4) is met at 2.
Mesh Slope(float height) {
    MeshData data;
    for (const Vec3& corner : {Vec3{-1, 0, -1}, Vec3{0, height, 1}, Vec3{1, 0, -1}})
        data.vertices.push_back({corner});
    data.indices = {0, 1, 2};
    return Mesh(data);
}

class Bodies : public EngineTest {
protected:
    // The box is 1 thick and centred at -0.5, so its top lies at 0.
    void AddFloor() { scene.Create("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{20, 1, 20}); }

    Rigidbody& AddCrate(const Vec3& position) {
        Object& crate = scene.Create("Crate", position);
        // Raises the box by half its size, so the crate's position is the middle of its underside
        // and reads 0 when it stands on the floor.
        crate.Add<BoxCollider>(Vec3{0.2f}).center = {0, 0.1f, 0};
        return crate.Add<Rigidbody>();
    }

    static float DropDistance(float x = 0) {
        const auto hit = Physics::Raycast({{x, 10, 0}, -kUp});
        // A distance cannot be negative, so -1 clearly means that nothing was hit.
        return hit ? hit->distance : -1;
    }
};

TEST_F(Bodies, ARaySeesEachShapeAtItsPresentPoseAndScale) {
    Object& object = scene.Create("Thing");
    const std::pair<Collider*, float> shapes[] = {
        {&object.Add<BoxCollider>(Vec3{1, 2, 1}), 1.0f},
        {&object.Add<SphereCollider>(0.5f), 0.5f},
        {&object.Add<CapsuleCollider>(0.3f, 3.0f), 1.5f},
        {&object.Add<MeshCollider>(Slope(4)), 2.0f},
    };
    // All four shapes sit on one object, so they are tried one at a time.
    for (const auto& [collider, top] : shapes) collider->SetEnabled(false);
    for (const auto& [collider, top] : shapes) {
        collider->SetEnabled(true);
        object.SetLocalScale(1);
        object.SetPosition({0, 0, 0});
        EXPECT_NEAR(DropDistance(), 10 - top, 0.02f);
        object.SetLocalScale(2);
        object.SetPosition({5, 1, 0});
        EXPECT_EQ(DropDistance(), -1);
        // With a box top of 1, doubling the size and raising the object by 1 puts the top at 3,
        // and the ray from 10 travels 7, which is 9 - 2 * 1.
        EXPECT_NEAR(DropDistance(5), 9 - 2 * top, 0.02f);
        object.SetLocalScale(0);
        EXPECT_EQ(DropDistance(5), -1);
        collider->SetEnabled(false);
    }
}

TEST_F(Bodies, AMeshColliderTakesANewMeshAtOnce) {
    auto& collider = scene.Create("Cushion").Add<MeshCollider>(Slope(2));
    EXPECT_NEAR(DropDistance(), 9, 0.01f);
    collider.mesh = Slope(6);
    EXPECT_NEAR(DropDistance(), 7, 0.01f);
    // The surface is 7 away, beyond the ray's limit of 6.
    EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, -kUp}, 6));
}

TEST_F(Bodies, ATriggerFiresOnceForEachOverlapHoweverItBegins) {
    Object& zone = scene.Create("Zone");
    zone.Add<BoxCollider>(Vec3{2}).isTrigger = true;
    auto& witness = zone.Add<Witness>();
    Object& walker = scene.Create("A");
    auto& collider = walker.Add<BoxCollider>(Vec3{0.2f});

    Wait(1);
    EXPECT_EQ(witness.seen, "+A");
    // Physics takes 50 steps a second, whatever the frame rate.
    EXPECT_EQ(witness.stays, 50);
    collider.SetEnabled(false);
    Wait(1);
    EXPECT_EQ(witness.stays, 50);
    collider.SetEnabled(true);
    // Goes out to 3 and back in half a second each way. The boxes part at 1.1, their half sizes of
    // 1 and 0.1 together, so one exit and one entry follow.
    TweenMove(walker, {3, 0, 0}, 0.5f).Loops(2, LoopType::Yoyo);
    Wait(1);
    // Disabling the collider adds no exit, yet enabling it again counts as a new entry, which is
    // the second +A.
    EXPECT_EQ(witness.seen, "+A+A-A+A");
}

// Their edges meet at a height of 1.414, and no face of either lies between them above that.
TEST_F(Bodies, CrossedBeamsOverlapOnlyWhenTheirEdgesDo) {
    Object& lower = scene.Create("Lower");
    lower.SetLocalEulerAngles({45, 0, 0});
    lower.Add<BoxCollider>(Vec3{4, 1, 1}).isTrigger = true;
    auto& witness = lower.Add<Witness>();
    Object& upper = scene.Create("Upper", {0, 1.45f, 0});
    upper.SetLocalEulerAngles({0, 0, 45});
    upper.Add<BoxCollider>(Vec3{1, 1, 4});
    // Turned together, so that their bounds meet at either height.
    Object& both = scene.Create("Both");
    // Joined after they are posed, so the common turn below moves them as one and keeps their gap.
    lower.SetParent(both);
    upper.SetParent(both);
    both.SetLocalEulerAngles({30, 20, 10});

    Wait(0.1f);
    EXPECT_EQ(witness.seen, "");
    // Half the diagonal of each beam is 0.707. At 1.45 the edges are about 0.036 apart, and at
    // 1.38 they overlap by about 0.034.
    upper.SetLocalPosition({0, 1.38f, 0});
    Wait(0.1f);
    EXPECT_EQ(witness.seen, "+Upper");
}

TEST_F(Bodies, FlatTriggersMeetAtAnyDepthAndOnlyEachOther) {
    Object& marker = scene.Create("Marker", {-200, 0, 0});
    marker.Add<BoxCollider2D>(Vec2{10, 40});
    auto& witness = marker.Add<Witness>();
    scene.Create("Flat", {0, 0, 500}).Add<BoxCollider2D>(Vec2{60, 40});
    scene.Create("Solid", {100, 0, 0}).Add<BoxCollider>(Vec3{60});
    // The flat boxes overlap while x is between -35 and 35, although 500 lies between them in
    // depth. The marker then passes through the solid box at 100 without an event.
    TweenMove(marker, Axis::X, 200, 1).Ease(Ease::Linear);
    Wait(1);
    EXPECT_EQ(witness.seen, "+Flat-Flat");
}

TEST_F(Bodies, TheNearestColliderTakesAPressWithItsDragAndRelease) {
    scene.Create("Camera", {0, 0, -10}).Add<Camera>();
    const auto addTarget = [this](float z) -> Witness& {
        Object& target = scene.Create("Target", {0, 0, z});
        target.Add<SphereCollider>();
        return target.Add<Witness>();
    };
    const Witness& far = addTarget(2);
    const Witness& near = addTarget(0);
    Pointer::Press({270, 480});
    Pointer::Move({10, 10});
    Step(2);
    Pointer::Release();
    Step();
    // The press decides who gets the rest: the far target, hidden behind the near one, hears
    // nothing.
    EXPECT_EQ(near.seen, "down drag up");
    EXPECT_EQ(far.seen, "");
}

TEST_F(Bodies, ABodyFallsRestsAndFallsAgainWhenItsSupportGoes) {
    AddFloor();
    Rigidbody& lower = AddCrate({0, 0.3f, 0});
    Rigidbody& upper = AddCrate({0, 0.6f, 0});
    const auto& witness = lower.GetObject().Add<Witness>();
    Wait(5);
    // The upper crate rests on the lower one, whose side is 0.2.
    EXPECT_TRUE(IsNear(upper.GetObject().Position(), {0, 0.2f, 0}, 0.02f));
    EXPECT_TRUE(witness.seen.starts_with("!Floor"));

    lower.isKinematic = true;
    // Takes the support away without touching the upper crate, which has to notice and fall even
    // after lying still.
    lower.GetObject().SetPosition({3, 2, 0});
    Wait(1);
    EXPECT_TRUE(IsNear(lower.GetObject().Position(), {3, 2, 0}));
    EXPECT_NEAR(upper.GetObject().Position().y, 0, 0.02f);

    lower.isKinematic = false;
    lower.useGravity = false;
    lower.velocity = {1, 0, 0};
    Wait(1);
    // Without gravity, a speed of 1 for one second changes x from 3 to 4 and leaves the height at
    // 2.
    EXPECT_TRUE(IsNear(lower.GetObject().Position(), {4, 2, 0}, 0.03f));
}

TEST_F(Bodies, ADrivenJointCarriesABodyUntilItIsDestroyed) {
    AddFloor();
    Rigidbody& crate = AddCrate({0, 0, 0});
    Object& hand = scene.Create("Hand", {0.1f, 0.2f, 0});
    auto& joint = hand.Add<DrivenJoint>();
    joint.positionDrive = joint.rotationDrive = {.spring = 600, .damper = 6};
    // Keeps the offset of the moment: the crate stays 0.1 beside and 0.2 below the hand. The hand
    // ends at (1.1, 1.2, 0), which puts the crate at (1, 1, 0).
    joint.Connect(crate);
    TweenMove(hand, {1, 1, 0}, 0.5f).Relative();
    Wait(3);
    EXPECT_TRUE(IsNear(crate.GetObject().Position(), {1, 1, 0}, 0.06f));
    hand.Destroy();
    Wait(2);
    // The crate may land on another face. Upside down, its position is 0.2 above the floor, so the
    // limit lies just over that.
    EXPECT_LT(crate.GetObject().Position().y, 0.21f);
}

TEST_F(Bodies, ARagDollFallsInOnePieceAndBendsItsKneesTheRightWay) {
    AddFloor();
    Object& root = scene.Create("Person", {0, 0.5f, 0});
    root.SetEulerAngles({-15, 70, 5});
    Humanoid& person = root.Add<Humanoid>().CreateBones(Physique::Man);
    AddRagDoll(person);
    Wait(1);
    // The doll is held at first: after a second it has not fallen. It goes limp once its bodies
    // are no longer kinematic and its capsules are enabled.
    EXPECT_GT(person.Crown().Position().y, 2);

    for (Rigidbody* body : root.FindAllInChildren<Rigidbody>()) body->isKinematic = false;
    for (Collider* collider : root.FindAllInChildren<CapsuleCollider>()) collider->SetEnabled(true);
    float deepestBend = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        // Wrapped into a signed angle, so a knee that bends the wrong way reads as a small
        // negative number and not as one near 360.
        const float bend =
            DeltaAngle(0, glm::degrees(glm::pitch(person.GetBone(Bone::LeftShin).LocalRotation())));
        ASSERT_GT(bend, -15);
        deepestBend = std::max(deepestBend, bend);
    }
    // Without this, a doll with stiff legs would pass the check in the loop.
    EXPECT_GT(deepestBend, 20);
    EXPECT_TRUE(person.isLimp);
    for (std::size_t index = 1; index < kBoneCount; ++index) {
        const Object& bone = person.GetBone(BoneAt(index));
        // Bones that keep their rest offsets show that the joints did not pull apart.
        EXPECT_TRUE(IsNear(bone.LocalPosition(), RestOffset(BoneAt(index), Physique::Man), 0.04f))
            << bone.name;
        // Allows heights from -0.1 to 0.5, which means that the whole body is lying down.
        EXPECT_NEAR(bone.Position().y, 0.2f, 0.3f) << bone.name;
    }
}

}  // namespace
