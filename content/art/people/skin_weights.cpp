/*
 * Decides how strongly each bone moves a vertex, judging by its rest position and by what the
 * piece follows. Weigh divides the vertex among arms, legs and spine with soft ramps, and each
 * group passes its part down a chain of joints. Weights adds up what every joint receives.
 * WriteHeaviest comes last, since it empties the sums as it picks four joints.
 */
#include "content/art/people/skin_weights.h"

#include <array>
#include <utility>

#include "engine/animation/skeleton.h"

namespace art {
namespace {

using engine::Bone;

// Hands out one vertex's weight among the joints.
class Weights {
public:
    explicit Weights(Vec3 point) : point(point) {}

    void Give(Bone joint, float share) { shares[static_cast<size_t>(joint)] += share; }

    void GiveToSpine(float share) {
        // The neck takes over only near the midline, so shoulders at the same height stay with the
        // chest.
        const float neck = Ramp(1.38f, 1.44f, point.y) * Ramp(.1f, .06f, std::abs(point.x));
        GiveAlong({Bone::Pelvis, Bone::Spine, Bone::Chest, Bone::Neck, Bone::Head}, share,
                  {Ramp(.96f, 1.1f, point.y), Ramp(1.1f, 1.26f, point.y), neck, Ramp(1.43f, 1.49f, point.y)});
    }

    // Within `crossover` of the middle, both legs get some.
    void GiveToLegs(float share, float crossover, float kneeHeight = .49f) {
        // Half at x = 0, and all for the right leg from x = crossover on.
        const float right = Ramp(-crossover, crossover, point.x);
        // The bounds run downwards: with the default height the shin has nothing above .545 and
        // everything below .435, before the ankle takes its part.
        const float knee = Ramp(kneeHeight + .055f, kneeHeight - .055f, point.y);
        const float ankle = Ramp(.12f, .07f, point.y);
        GiveAlong({Bone::RightThigh, Bone::RightShin, Bone::RightFoot}, share * right, {knee, ankle});
        GiveAlong({Bone::LeftThigh, Bone::LeftShin, Bone::LeftFoot}, share * (1 - right), {knee, ankle});
    }

    void GiveToArm(float share, const Anatomy& body) {
        const float along = body.AlongArm(point);
        const Vec3 inHand = body.ToHandSpace(point);
        // Picks out vertices beside the palm and short of the fingers. They hand nothing on to the
        // finger joints, so the thumb stays with the hand when the fingers curl.
        const float thumb = Ramp(.04f, .047f, inHand.z) * Ramp(.1f, .09f, inHand.x);
        const std::initializer_list<float> handovers = {Ramp(.215f, .305f, along), Ramp(.46f, .525f, along),
                                                        Ramp(.062f, .092f, inHand.x) * (1 - thumb),
                                                        Ramp(.098f, .122f, inHand.x)};
        if (point.x > 0) {
            GiveAlong({Bone::RightUpperArm, Bone::RightForearm, Bone::RightHand, Bone::RightFingers,
                       Bone::RightFingertips},
                      share, handovers);
        } else {
            GiveAlong({Bone::LeftUpperArm, Bone::LeftForearm, Bone::LeftHand, Bone::LeftFingers,
                       Bone::LeftFingertips},
                      share, handovers);
        }
    }

    void WriteHeaviest(engine::Vertex& vertex) {
        float total = 0;
        for (int rank = 0; rank < 4; ++rank) {
            const auto heaviest = std::max_element(shares.begin(), shares.end());
            vertex.joints[rank] = static_cast<uint8_t>(heaviest - shares.begin());
            vertex.weights[rank] = *heaviest;
            // Zeroing the joint lets the next pass find the runner-up. When fewer than four joints
            // have a share, the spare ranks get weight 0.
            total += std::exchange(*heaviest, 0.0f);
        }
        // Brings the weights back to a sum of 1 after the lighter joints are dropped.
        vertex.weights /= total;
    }

private:
    // Each joint of the chain passes the next fraction in `handovers` on to the joint after it.
    void GiveAlong(std::initializer_list<Bone> chain, float share, std::initializer_list<float> handovers) {
        const float* handover = handovers.begin();
        for (const Bone joint : chain) {
            // The last joint has no handover and keeps what reaches it. A share of 1 with
            // handovers of .5 and .2 leaves .5, .4 and .1, so nothing is lost on the way.
            const float passed = handover == handovers.end() ? 0 : share * *handover++;
            Give(joint, share - passed);
            share = passed;
        }
    }

    Vec3 point;
    std::array<float, engine::kBoneCount> shares{};
};

}  // namespace

void Weigh(engine::Vertex& vertex, const Anatomy& body, Follows follows) {
    const Vec3 point = vertex.position;
    const float belowHips = Ramp(.97f, .78f, point.y);
    Weights weights(point);
    switch (follows) {
        case Follows::UpperBody: {
            // Counts as arm only what lies past the shoulder and nearer to the arm than to the
            // torso. The arm claims its part first; legs and spine divide the rest, and the three
            // add up to 1.
            const float arm = Ramp(-.085f, .085f, body.AlongArm(point)) *
                              Ramp(-.06f, .04f, body.Torso(point) - body.Arm(point));
            weights.GiveToArm(arm, body);
            weights.GiveToLegs((1 - arm) * belowHips, .05f);
            weights.GiveToSpine((1 - arm) * (1 - belowHips));
            break;
        }
        case Follows::Spine: weights.GiveToSpine(1); break;
        case Follows::Legs:
            // The shared zone shrinks from .052 at the hips to .002 below y = .72, so one trouser
            // leg does not drag the other.
            weights.GiveToLegs(belowHips, .002f + .05f * Ramp(.72f, .86f, point.y));
            weights.GiveToSpine(1 - belowHips);
            break;
        case Follows::Skirt:
            // A wide crossover lets cloth that spans the gap follow both legs.
            weights.GiveToLegs(belowHips, .085f, .465f);
            weights.GiveToSpine(1 - belowHips);
            break;
        case Follows::Hoop:
            // Near the middle the thigh's part falls to 0 and the shares add up to .85;
            // WriteHeaviest evens that out.
            weights.Give(point.x > 0 ? Bone::RightThigh : Bone::LeftThigh,
                         .15f * belowHips * Ramp(0, .2f, std::abs(point.x)));
            weights.GiveToSpine(.85f);
            break;
        case Follows::Foot: weights.Give(point.x > 0 ? Bone::RightFoot : Bone::LeftFoot, 1); break;
        case Follows::Head: weights.Give(Bone::Head, 1); break;
        case Follows::Hair: {
            // Hair above 1.5 moves with the head alone. Below 1.28 the chest takes .8, so long
            // hair stays on the back when the head turns.
            const float onBack = .8f * Ramp(1.5f, 1.28f, point.y);
            weights.Give(Bone::Chest, onBack);
            weights.Give(Bone::Head, 1 - onBack);
            break;
        }
    }
    weights.WriteHeaviest(vertex);
}

}  // namespace art
