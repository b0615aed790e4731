/*
 * Builds the child objects that carry the particle systems, on which each effect sets its own
 * fields. A burst is a stream with a rate of zero and a count instead.
 */
#include "content/art/effects/emitters.h"

namespace art::fx {

using namespace engine;

Effect& NewStream(Object& parent, std::string name, const Spot& spot, float perSecond) {
    Object& object = parent.Create(std::move(name), spot.at);
    object.SetLocalScale(spot.scale);
    auto& effect = object.Add<Effect>();
    effect.emissionRate = perSecond;
    return effect;
}

Effect& NewBurst(Object& parent, std::string name, const Spot& spot, int count) {
    Effect& effect = NewStream(parent, std::move(name), spot, 0);
    effect.burst = count;
    effect.looping = false;
    effect.duration = 0;
    return effect;
}

Effect& AddStream(Effect& effect, std::string name, Vec3 at, float perSecond) {
    // The new object is a child of the first effect's, so `at` is already in that object's scaled
    // space.
    return NewStream(effect.GetObject(), std::move(name), {at}, perSecond);
}

// At a scale of 2, an offset of 0.3 moves the spot by 0.6.
Spot Shifted(const Spot& spot, Vec3 offset) {
    return {spot.at + offset * spot.scale, spot.scale};
}

Effect& Playing(Effect& effect) {
    for (Effect* part : effect.GetObject().FindAllInChildren<Effect>(true)) part->playOnAwake = true;
    effect.Play();
    return effect;
}

}  // namespace art::fx
