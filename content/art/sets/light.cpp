/*
 * Creates a child object that carries the Lighting component and fills it in for the chosen mood.
 * Day, Sunset and Night begin with a shared helper for sky, fog and shadow radius, then override
 * single fields, so the helper has to run first. Indoors sets its own values and leaves the fog as
 * the component has it.
 */
#include "content/art/sets/light.h"

namespace art {
namespace {

void SetSky(engine::Lighting& lighting, Paint top, Paint horizon) {
    lighting.skyTop = top;
    // Fog and horizon share one colour, so distant things fade into the sky without a visible
    // band.
    lighting.skyBottom = horizon;
    lighting.fogColor = horizon;
    lighting.fogStart = 22;
    lighting.fogEnd = 130;
    lighting.shadowRadius = 8;
}

}  // namespace

engine::Lighting& Light(engine::Object& parent, Mood mood) {
    engine::Object& object = Group(parent, "Light");
    auto& lighting = object.Add<engine::Lighting>();
    switch (mood) {
        case Mood::Indoors:
            lighting.skyTop = Paint(0x8a60d8);
            lighting.skyBottom = Paint(0xffd9c4);
            lighting.toSun = {-.3f, .74f, -.66f};
            lighting.shadowRadius = 3.5f;
            lighting.shadowCentre = object.Position() + Vec3(0, .7f, .3f);
            break;
        case Mood::Day: SetSky(lighting, 0x4aaef8, 0xc8ecff); break;
        case Mood::Sunset:
            SetSky(lighting, 0x8a68d8, 0xffc09a);
            lighting.toSun = {-.62f, .55f, -.56f};
            lighting.sunColor = {.42f, .29f, .14f, 1};
            lighting.ambientAbove = {.68f, .61f, .74f, 1};
            break;
        case Mood::Night:
            SetSky(lighting, 0x241c68, 0x7a54b8);
            lighting.sunColor = {.33f, .29f, .22f, 1};
            lighting.ambientAbove = {.48f, .5f, .72f, 1};
            lighting.ambientBelow = {.52f, .44f, .58f, 1};
            // Replaces the 22 and 130 that SetSky has just written.
            lighting.fogStart = 9;
            lighting.fogEnd = 60;
            break;
    }
    return lighting;
}

}  // namespace art
