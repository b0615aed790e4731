/*
 * Slides the steps by a share of one step that wraps round, while riders move by the full advance.
 */
#include "engine/camera/escalator.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

void Escalator::Update() {
    const float pitch = glm::length(stepOffset);
    if (stop || pitch <= 0) return;

    const float advance = speed * Time::Delta() / pitch;
    const float before = slid;
    slid = glm::fract(slid + advance);
    // With an advance of 0.2, slid goes from 0.9 to 0.1; the difference of -0.8 is that advance
    // less one whole step back.
    if (steps) steps->SetLocalPosition(steps->LocalPosition() + stepOffset * (slid - before));

    // The 0 keeps this object's position out of the offset.
    const Vec3 carried = GetObject().WorldMatrix() * Vec4(stepOffset * advance, 0);
    for (const Ref<Object>& rider : riders) {
        if (rider) rider->SetPosition(rider->Position() + carried);
    }
}

}  // namespace engine
