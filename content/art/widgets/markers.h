#pragma once

#include "content/art/widgets/banners.h"

// Signs that belong to something in the world. All but the cone and the world label keep their size on the
// screen, follow the object that they are given (a head, as a rule), and show at once: scale or switch them.
namespace art {

// From a head's joint to just over the hair, in metres.
inline constexpr engine::Vec3 kOverHead{0, 0.45f, 0};

// Both grow with their text, stay on the screen, and show a text of one emoji large.
Caption SpeechBalloon(engine::Object& head, std::string text, engine::Vec3 offset = kOverHead);
Caption ThoughtBalloon(engine::Object& head, std::string text, engine::Vec3 offset = kOverHead);

// A small tag with an arrow that bobs over someone.
Caption NameTag(engine::Object& head, std::string name, Tone tone = Tone::Purple,
                engine::Vec3 offset = kOverHead);
engine::Object& YouMarker(engine::Object& head, engine::Vec3 offset = kOverHead);

// A throbbing disc with a sign, such as "!" for danger or "?" for suspicion.
engine::Object& DangerMark(engine::Object& head, std::string sign = "!", Tone tone = Tone::Red,
                           engine::Vec3 offset = kOverHead);

// A throbbing emoji over something.
engine::Object& EmojiMark(engine::Object& target, std::string_view emoji, engine::Vec3 offset = kOverHead);

// A disc with a pair of eyes, on any canvas, that says whether someone is watching. It starts green.
engine::Image& WatchLamp(engine::Object& parent, const engine::Placement& placement);

struct ConeOptions {
    float length = 1.6f;
    // From edge to edge, in degrees.
    float angle = 40;
    engine::Color color = palette::kRed;
};

// A level fan of sight from the object along its z axis, to lie on the floor.
engine::Object& DangerCone(engine::Object& eyes, const ConeOptions& options = {});

// Outlined text in the parent's x-y plane, read from -z, that fits `size` metres. Its root is a world
// canvas's parent.
Caption WorldLabel(engine::Object& parent, std::string text, engine::Vec3 at, engine::Vec2 size,
                   bool faceCamera = false);

}  // namespace art
