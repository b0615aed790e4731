/*
 * Builds people for the inverse kinematics tests, each with a full body solver on the same object
 * as its humanoid, and shows them in a default posture.
 */
#pragma once

#include "engine/animation/body_pose.h"
#include "engine/animation/humanoid.h"
#include "engine/ik/full_body_ik.h"
#include "tests/support/engine_test.h"

class IkFixture : public EngineTest {
protected:
    // Someone who stands with hanging arms and has no animator.
    engine::Humanoid& Person(engine::Physique physique, engine::Vec3 at = {}, float facing = 0,
                             float scale = 1) {
        engine::Object& root = scene.Create("Person", at);
        root.SetEulerAngles({0, facing, 0});
        root.SetLocalScale(scale);
        root.Add<engine::FullBodyIk>();
        engine::Humanoid& humanoid = root.Add<engine::Humanoid>().CreateBones(physique);
        humanoid.Show(ToPosture({}, physique));
        return humanoid;
    }

    // Relies on Person having put the solver there; the humanoid itself holds no link to it.
    static engine::FullBodyIk& BodyOf(const engine::Humanoid& person) {
        return person.GetObject().Get<engine::FullBodyIk>();
    }
};
