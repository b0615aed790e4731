#pragma once

#include "content/art/shapes/place.h"
#include "engine/render/lighting.h"

namespace art {

enum class Mood {
    // Crisp shadows within 3.5 m of the parent's origin. The other moods' shadows travel with the camera.
    Indoors,
    Day,
    Sunset,
    Night,
};

// Sun, sky and haze in one call. The sun stands over the left shoulder of a camera that looks along +z.
engine::Lighting& Light(engine::Object& parent, Mood mood = Mood::Day);

}  // namespace art
