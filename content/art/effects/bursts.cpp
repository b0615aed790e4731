/*
 * Builds the particle effects for celebrations, blows, money and movement. Each public function
 * makes an effect under the parent with NewBurst() or NewStream(), lets a helper fill in a shared
 * look, and then sets what is its own. The order matters, because the helpers assign fields
 * outright: a value set before the helper call would be lost. The caller gets a reference through
 * which it can adjust the effect further.
 */
#include "content/art/effects/emitters.h"
#include "content/art/effects/pictures.h"
#include "content/art/palette.h"

namespace art::fx {

using namespace engine;

namespace {

// An empty list stands for the default mix of eight colors. The list is taken by value so that a
// caller's colors can be moved in without another copy. Speed, drag, gravity and lifetime are left
// for the caller to set.
void MakePaper(Effect& effect, std::vector<Color> colors) {
    using namespace palette;
    effect.colors = colors.empty() ? std::vector{kRed, kYellow, kLime, kBlue, kPink, kPurple, kOrange, kWhite}
                                   : std::move(colors);
    effect.facing = ParticleFacing::Tumbling;
    effect.size = {0.06f, 0.1f};
    effect.stretch = {0.6f, 1};
    effect.roll = {0, 360};
    effect.spin = {300, 700};
    effect.sway = 0.04f;
    effect.popIn = 0;
    // No fading: the paper stays opaque and goes by shrinking at the end.
    effect.fadeOut = 0;
    effect.shrinkOut = 0.15f;
    effect.maxParticles = 400;
}

// Sets only the look of a note, twice as wide as it is high. How it flies is up to the caller,
// which is why a burst and a stream can share it.
void MakeBanknotes(Effect& effect) {
    effect.sprites = {BanknotePicture()};
    effect.facing = ParticleFacing::Tumbling;
    effect.size = 0.11f;
    effect.stretch = {2, 1};
    effect.roll = {0, 60};
    effect.spin = {200, 500};
    effect.popIn = 0.05f;
    effect.fadeOut = 0;
    effect.shrinkOut = 0.15f;
}

// Flies out all around, and soon comes to rest.
void MakeExplosion(Effect& effect, Spread speed, Spread size) {
    effect.coneAngle = 180;
    effect.speed = speed;
    effect.drag = 4.5f;
    effect.size = size;
    effect.lifetime = {0.55f, 0.85f};
    effect.roll = {-25, 25};
    effect.fadeOut = 0;
    effect.shrinkOut = 0.4f;
}

void MakeTwinkles(Effect& effect) {
    effect.sprites = {TwinklePicture()};
    // Yellow is listed twice to outweigh white: with an even pick, two twinkles in three are
    // yellow.
    effect.colors = {palette::kWhite, palette::kYellow, palette::kYellow};
    effect.popIn = 0.35f;
    effect.shrinkOut = 0.5f;
    effect.fadeOut = 0;
    effect.spin = {-60, 60};
}

}  // namespace

Effect& Confetti(Object& parent, const Spot& spot, std::vector<Color> colors) {
    Effect& effect = NewBurst(parent, "Confetti", spot, 140);
    MakePaper(effect, std::move(colors));
    effect.coneAngle = 32;
    effect.speed = {2.5f, 8};
    effect.drag = 3;
    effect.gravity = 2.8f;
    effect.lifetime = {2, 3};
    return effect;
}

// Unlike Confetti(), which throws paper from one spot, this starts it all over a wide, flat box
// and sends it downward.
Effect& ConfettiRain(Object& parent, const Spot& spot, std::vector<Color> colors) {
    Effect& effect = NewStream(parent, "ConfettiRain", spot, 70);
    MakePaper(effect, std::move(colors));
    effect.emitterSize = {3, 0.2f, 1.5f};
    effect.direction = -kUp;
    effect.speed = {0.8f, 3};
    effect.drag = 1.5f;
    effect.gravity = 1.8f;
    effect.lifetime = {2.8f, 3.4f};
    return effect;
}

Effect& HeartBurst(Object& parent, const Spot& spot) {
    Effect& effect = NewBurst(parent, "HeartBurst", spot, 14);
    effect.sprites = {Sprite::Emoji("❤"), Sprite::Emoji("💖"), Sprite::Emoji("💕")};
    MakeExplosion(effect, {1.8f, 3.2f}, {0.16f, 0.3f});
    // Negative gravity makes the hearts float upward. The longer lifetime must follow
    // MakeExplosion(), which sets 0.55 to 0.85.
    effect.gravity = -1.2f;
    effect.lifetime = {1, 1.5f};
    return effect;
}

Effect& Stars(Object& parent, const Spot& spot) {
    Effect& effect = NewBurst(parent, "Stars", spot, 9);
    effect.sprites = {Sprite::Emoji("⭐")};
    MakeExplosion(effect, {2.2f, 3.2f}, {0.14f, 0.24f});
    effect.spin = {-300, 300};

    // The flash hangs under the object of the stars, so it goes where they go. It is a single
    // particle that stays in place and is gone after 0.35, before the first star at 0.55.
    Effect& flash = NewBurst(effect.GetObject(), "Flash", {}, 1);
    flash.sprites = {Sprite::Emoji("💥")};
    flash.speed = 0;
    flash.size = 0.6f;
    flash.lifetime = 0.35f;
    flash.popIn = 0.4f;
    flash.material.alwaysOnTop = true;
    return effect;
}

Effect& Smoke(Object& parent, const Spot& spot) {
    Effect& effect = NewBurst(parent, "Smoke", spot, 16);
    effect.sprites = {PuffPicture()};
    MakeExplosion(effect, {1, 2.2f}, {0.4f, 0.7f});
    // Starts in a column, taller than it is wide, so that the cloud covers an upright shape and
    // not just a point.
    effect.emitterSize = {0.3f, 1.1f, 0.3f};
    effect.gravity = -1;
    effect.spin = {-40, 40};
    // Replaces the 0.4 from MakeExplosion(), so the puffs take longer to shrink away.
    effect.shrinkOut = 0.55f;
    effect.material.alwaysOnTop = true;
    return effect;
}

Effect& Splash(Object& parent, const Spot& spot, Color color) {
    Effect& effect = NewBurst(parent, "Splash", spot, 18);
    effect.sprites = {DropPicture()};
    // Mixes the given color with a lighter one, 0.4 of the way to white: a channel of 0.5 becomes
    // 0.7.
    effect.colors = {color, Lerp(color, palette::kWhite, 0.4f)};
    effect.facing = ParticleFacing::Motion;
    effect.coneAngle = 35;
    effect.speed = {1.1f, 2.1f};
    effect.gravity = 6;
    effect.lifetime = {0.45f, 0.65f};
    effect.size = {0.07f, 0.13f};
    return effect;
}

Effect& SparkleBurst(Object& parent, const Spot& spot) {
    Effect& effect = NewBurst(parent, "SparkleBurst", spot, 20);
    MakeExplosion(effect, {1.2f, 2.8f}, {0.14f, 0.3f});
    // Comes second on purpose: both helpers set `shrinkOut`, and the twinkles' 0.5 is to replace
    // the explosion's 0.4.
    MakeTwinkles(effect);
    return effect;
}

// A steady glitter within a box of 0.8, not an outburst, so it skips MakeExplosion() and sets its
// own slow speed, lifetime and size.
Effect& Sparkle(Object& parent, const Spot& spot) {
    Effect& effect = NewStream(parent, "Sparkle", spot, 16);
    MakeTwinkles(effect);
    effect.emitterSize = Vec3(0.8f);
    effect.speed = {0.05f, 0.2f};
    effect.lifetime = {0.5f, 0.9f};
    effect.size = {0.12f, 0.26f};
    return effect;
}

Effect& MoneyBurst(Object& parent, const Spot& spot) {
    Effect& effect = NewBurst(parent, "MoneyBurst", spot, 24);
    MakeBanknotes(effect);
    effect.coneAngle = 45;
    effect.speed = {2, 4.5f};
    effect.drag = 3;
    effect.gravity = 3;
    effect.sway = 0.06f;
    effect.lifetime = {1.4f, 2};
    return effect;
}

Effect& MoneyStream(Object& parent, const Spot& spot) {
    Effect& effect = NewStream(parent, "MoneyStream", spot, 25);
    MakeBanknotes(effect);
    // With a cone of only 4 degrees and a high speed, the notes leave as a narrow jet ahead, where
    // MoneyBurst() scatters them over 45.
    effect.direction = kForward;
    effect.coneAngle = 4;
    effect.speed = {8, 9};
    effect.gravity = 1;
    effect.lifetime = 1.3f;
    return effect;
}

Effect& EmojiBurst(Object& parent, const std::vector<std::string_view>& emoji, const Spot& spot) {
    Effect& effect = NewBurst(parent, "EmojiBurst", spot, 10);
    // Adds to the sprites that NewBurst() gave, so an empty list leaves those as they are.
    for (const std::string_view one : emoji) effect.sprites.push_back(Sprite::Emoji(one));
    MakeExplosion(effect, {1.8f, 3.2f}, {0.2f, 0.32f});
    // From here on, the cone, drag and lifetime of MakeExplosion() are replaced; its speed, size,
    // roll and shrinking remain. The narrower cone and the gravity make the emoji fly out in an
    // arc.
    effect.coneAngle = 45;
    effect.drag = 1.5f;
    effect.gravity = 2.5f;
    effect.lifetime = {1, 1.3f};
    return effect;
}

Effect& SpeedLines(Object& parent, const Spot& spot) {
    // Starts one unit up and one ahead, so that the lines, which run backward, pass along the
    // body.
    Effect& effect = NewStream(parent, "SpeedLines", Shifted(spot, {0, 1, 1}), 30);
    effect.sprites = {Sprite::Disc()};
    effect.colors = {palette::kWhite.WithAlpha(0.8f)};
    // In local space the lines move along with the parent; otherwise a fast one would leave them
    // behind.
    effect.space = ParticleSpace::Local;
    effect.facing = ParticleFacing::Motion;
    effect.emitterSize = {1.6f, 1.7f, 1};
    effect.direction = -kForward;
    effect.coneAngle = 0;
    effect.speed = {5, 7};
    effect.lifetime = 0.4f;
    effect.size = {0.4f, 0.8f};
    // Squeezes the disc into a streak: a size of 0.4 becomes 0.02 by 0.4, and
    // ParticleFacing::Motion lays it along its path.
    effect.stretch = {0.05f, 1};
    return effect;
}

Effect& Dust(Object& parent, const Spot& spot) {
    Effect& effect = NewStream(parent, "Dust", Shifted(spot, {0, 0.08f, 0}), 10);
    effect.sprites = {PuffPicture()};
    MakeExplosion(effect, {0.4f, 0.9f}, {0.14f, 0.24f});
    effect.emitterSize = {0.3f, 0, 0.3f};
    // Narrows the full 180 degrees of MakeExplosion() so that the puffs do not fly down into the
    // ground.
    effect.coneAngle = 75;
    return effect;
}

}  // namespace art::fx
