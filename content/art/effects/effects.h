#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/particles/particle_system.h"

// Ready particle effects, sized for a person. Each is a new child of `parent` and waits for its Play, unless
// it is wrapped in Playing. A stream goes on until it is stopped; a burst happens once for each Play. All
// their fields can still be changed.
namespace art::fx {

using Effect = engine::ParticleSystem;

struct Spot {
    engine::Vec3 at{0};
    float scale = 1;
};

// Makes the effect play now and whenever its object is activated.
Effect& Playing(Effect& effect);

// Streams of feeling. They are laid out round the middle of a head: make that their parent.

Effect& Hearts(engine::Object& head, const Spot& spot = {});
Effect& BrokenHearts(engine::Object& head, const Spot& spot = {});
Effect& Anger(engine::Object& head, const Spot& spot = {});
Effect& Tears(engine::Object& head, const Spot& spot = {});
Effect& Sweat(engine::Object& head, const Spot& spot = {});
Effect& Drool(engine::Object& head, const Spot& spot = {});
Effect& Sleep(engine::Object& head, const Spot& spot = {});
Effect& Dizzy(engine::Object& head, const Spot& spot = {});
// Small hearts and lips that drift away from the mouth, the way the face looks.
Effect& BlownKisses(engine::Object& head, const Spot& spot = {});

// Bursts above a head.

// An exclamation mark.
Effect& Danger(engine::Object& head, const Spot& spot = {});
// One large emoji that springs up and lingers.
Effect& Reaction(engine::Object& head, std::string_view emoji, const Spot& spot = {});

// Bursts from a point.

// Shoots upwards. With no colours given, it has them all.
Effect& Confetti(engine::Object& parent, const Spot& spot = {}, std::vector<engine::Color> colors = {});
Effect& HeartBurst(engine::Object& parent, const Spot& spot = {});
// For a bump or a punch.
Effect& Stars(engine::Object& parent, const Spot& spot = {});
// A puff large enough to hide a change of clothes.
Effect& Smoke(engine::Object& parent, const Spot& spot = {});
Effect& Splash(engine::Object& parent, const Spot& spot = {},
               engine::Color color = engine::Color::Hex(0x58c4ff));
Effect& SparkleBurst(engine::Object& parent, const Spot& spot = {});
Effect& MoneyBurst(engine::Object& parent, const Spot& spot = {});
// A fountain of any emoji.
Effect& EmojiBurst(engine::Object& parent, const std::vector<std::string_view>& emoji, const Spot& spot = {});

// Streams.

// Twinkles within half a metre.
Effect& Sparkle(engine::Object& parent, const Spot& spot = {});
// Falls about four metres, from a patch three metres wide.
Effect& ConfettiRain(engine::Object& parent, const Spot& spot = {}, std::vector<engine::Color> colors = {});
// Banknotes shot along +z. Set `collidesWith` to learn whom they strike.
Effect& MoneyStream(engine::Object& parent, const Spot& spot = {});
// Streaks that rush towards -z, past a runner who stands on the origin.
Effect& SpeedLines(engine::Object& parent, const Spot& spot = {});
// Small puffs left behind at the feet.
Effect& Dust(engine::Object& parent, const Spot& spot = {});

}  // namespace art::fx
