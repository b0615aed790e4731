#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace engine {

// A scene's light and air. The one that was enabled last counts; without one, these defaults do.
class Lighting : public Behaviour {
public:
    static const Lighting& Current();

    // Points at the sun. The default is over the left shoulder of a camera that looks along z.
    Vec3 toSun{-0.42f, 0.78f, -0.6f};
    Color sunColor{0.32f, 0.30f, 0.21f, 1};
    // The light that comes from all around, on surfaces that face up and on those that face down.
    Color ambientAbove{0.68f, 0.68f, 0.76f, 1};
    Color ambientBelow{0.68f, 0.57f, 0.58f, 1};

    // The backdrop, from the top of the screen to its middle and below.
    Color skyTop{0.35f, 0.71f, 0.97f, 1};
    Color skyBottom{0.76f, 0.92f, 1, 1};

    // Meshes fade into `fogColor` between these distances from the camera. An end of 0 means no fog.
    float fogStart = 0;
    float fogEnd = 0;
    Color fogColor{0.76f, 0.92f, 1, 1};

    // Shadows fall within this distance of the centre: the smaller, the crisper. At 0 there are none.
    float shadowRadius = 6;
    // When unset, the centre travels with the main camera, one radius ahead of it.
    std::optional<Vec3> shadowCentre;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
