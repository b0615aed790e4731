/*
 * Places two people in different relations and checks that the couple rigs bring their hands or
 * lips together. The woman stands at the origin, while a table of partners moves, turns and scales
 * the man. Each pass creates a new pair and a new rig, lets the solvers run for two frames, and
 * then measures the resulting pose.
 */
#include "engine/ik/hand_holding_rig.h"
#include "engine/ik/kissing_rig.h"
#include "tests/engine/ik/ik_fixture.h"

using namespace engine;

namespace {

using CouplesTest = IkFixture;

struct Partner {
    // Position, turn in degrees about the vertical axis, and size of the man.
    Vec3 at;
    float facing;
    float scale = 1;
};

TEST_F(CouplesTest, HeldHandsLiePalmToPalm) {
    const Partner partners[] = {
        {{0.6f, 0, 0}, 0}, {{1.1f, 0, 0.1f}, 0}, {{0.7f, 0, 0}, 0, 1.15f}, {{0, 0, 0.8f}, 180}};
    for (const Partner& partner : partners) {
        Humanoid& woman = Person(Physique::Woman);
        Humanoid& man = Person(Physique::Man, partner.at, partner.facing, partner.scale);
        scene.Create("Hands").Add<HandHoldingRig>().Join(BodyOf(woman), BodyOf(man));
        Step(2);
        const Object& hers = woman.Palm(Side::Right);
        const Object& his = man.Palm(Side::Left);
        EXPECT_TRUE(IsNear(hers.Position(), his.Position(), 0.02f));
        EXPECT_TRUE(IsNear(hers.Up(), -his.Up()));
        // Closeness alone would accept hands that overlap by up to 0.02, so the sign of the offset
        // along her palm's up axis is checked too.
        EXPECT_LE(glm::dot(his.Position() - hers.Position(), hers.Up()), 0)
            << "the hands are inside each other";
    }
}

TEST_F(CouplesTest, LipsMeetWithTiltedHeadsAndFeetOnTheFloor) {
    const Partner partners[] = {
        {{0, 0, 0.4f}, 180}, {{0.1f, 0, 0.8f}, 190}, {{0, 0, 0.5f}, 180, 1.15f}, {{0.6f, 0, 0}, 0}};
    for (const Partner& partner : partners) {
        Humanoid& woman = Person(Physique::Woman);
        Humanoid& man = Person(Physique::Man, partner.at, partner.facing, partner.scale);
        auto& rig = scene.Create("Kiss").Add<KissingRig>();
        rig.partner1.body = BodyOf(woman);
        rig.partner2.body = BodyOf(man);
        // A weight above 1 has to act as 1, as the kiss expression shows below.
        rig.weight = 3;
        Step(2);
        EXPECT_TRUE(IsNear(woman.Lips().Position(), man.Lips().Position(), 0.003f));
        EXPECT_LT(glm::dot(woman.Lips().Forward(), man.Lips().Forward()), -0.7f);
        // For two upright heads that face each other, his rotation after a half turn equals hers
        // and the angle is 0. More than 30 degrees therefore means tilted heads.
        EXPECT_GT(AngleBetween(woman.Lips().Rotation(), man.Lips().Rotation() * AngleAxis(180, kUp)), 30);
        for (const Humanoid* person : {&woman, &man})
            EXPECT_NEAR(person->CurrentPosture().Position(Bone::LeftFoot).y, kAnkleHeight, 0.06f);

        EXPECT_EQ(man.expression.kiss, 1);
        rig.SetEnabled(false);
        Step();
        EXPECT_EQ(man.expression.kiss, 0);
    }
}

}  // namespace
