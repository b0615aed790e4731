/*
 * Turns playing time into a person's pose, prop properties and event counts. Playhead folds
 * elapsed time into the clip, and PoseAfter blends the two frames around that place. Occurrences
 * works from the unfolded time instead, because it has to count repeats. Tracks do no folding:
 * past their last key they hold its value.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

Vec3 PropertyTrack::Sample(float time) const {
    if (keys.empty()) return Vec3(0);
    // Finds the first key strictly later than the time, so the two keys around it never share a
    // time and the easing has no zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    return Lerp(previous.value, next->value, glm::smoothstep(previous.time, next->time, time));
}

// Starts from the property's present value: a share of 1 replaces it, while repeated smaller
// shares creep closer with each call.
void PropertyTrack::Apply(Object& root, float time, float share) const {
    Object* object = child.empty() ? &root : root.FindChild(child);
    if (!object || keys.empty()) return;
    const Vec3 value = Sample(time);
    switch (property) {
        case Property::Position: object->SetLocalPosition(Lerp(object->LocalPosition(), value, share)); break;
        case Property::Scale: object->SetLocalScale(Lerp(object->LocalScale(), value, share)); break;
        case Property::Rotation:
            object->SetLocalRotation(Slerp(object->LocalRotation(), FromEuler(value), share));
            break;
        case Property::BlendShape:
            if (auto* mesh = object->Find<SkinnedMeshRenderer>())
                mesh->SetBlendShapeWeight(blendShape,
                                          Lerp(mesh->GetBlendShapeWeight(blendShape), value.x, share));
            break;
    }
}

float Clip::Playhead(float elapsed) const {
    if (elapsed <= length) return std::max(elapsed, 0.0f);
    if (!loopStart || *loopStart >= length) return length;
    // With length 3 and loopStart 1, an elapsed time of 6 gives 1 + fmod(5, 2) = 2.
    return *loopStart + std::fmod(elapsed - *loopStart, length - *loopStart);
}

BodyPose Clip::PoseAfter(float elapsed) const {
    if (frames.empty()) return {};
    const std::size_t last = frames.size() - 1;
    // Five frames over 2 seconds at 0.75 give place 1.5, halfway between frames 1 and 2.
    const float place = Clamp01(Playhead(elapsed) / length) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    return Blend(frames[index], frames[std::min(index + 1, last)], place - static_cast<float>(index));
}

int Clip::Occurrences(const ClipEvent& event, float elapsed) const {
    if (elapsed <= event.time) return 0;
    if (!loopStart || *loopStart >= length || event.time < *loopStart) return 1;
    // With length 3, loopStart 1 and an event at 2, the count is 1 at 4 seconds and 2 just after.
    return static_cast<int>(std::ceil((elapsed - event.time) / (length - *loopStart)));
}

}  // namespace engine
