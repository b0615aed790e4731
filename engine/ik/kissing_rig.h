#pragma once

#include "engine/ik/full_body_ik.h"

namespace engine {

// Brings two people's lips together, puckered and with heads tilted, whatever their heights. They should
// stand facing each other 0.5 to 0.7 m apart, or sit side by side. The rig may be on any object.
class KissingRig : public Solver {
public:
    struct Partner {
        Ref<FullBodyIk> body;
        Ref<Object> mouth;  // the lips when not set
        // Places on this partner where the other's hands go. Without them, standing partners embrace.
        Ref<Object> touchedByLeftHand;
        Ref<Object> touchedByRightHand;
    };

    Partner partner1;
    Partner partner2;
    float weight = 0;
    bool movesHands = true;

    void Solve(SolvePass pass) override;

private:
    void JoinLips();
    void PlaceHands(const Partner& giver, const Partner& receiver, bool atWaist);
};

}  // namespace engine
