/*
 * Sets up the particle effects that are laid out round a head. Rising emoji, drops and signs each
 * have a shared recipe, and an effect calls its recipe first and then overrides the fields in
 * which it differs. A change to a recipe therefore reaches the effects that leave that field
 * alone. Offsets from the middle of the head go through Shifted, so they grow with the spot's
 * scale. Nothing here starts an effect.
 */
#include "content/art/effects/emitters.h"
#include "content/art/effects/pictures.h"

namespace art::fx {

using namespace engine;

namespace {

constexpr Vec3 kAboveHair{0, 0.3f, 0};
constexpr Vec3 kMouth{0, -0.1f, 0.17f};
constexpr Vec3 kRightEye{0.075f, -0.03f, 0.17f};
constexpr Color kWater = Color::Hex(0x58c4ff);

Effect& RisingEmoji(Object& head, std::string name, const Spot& spot, std::vector<Sprite> sprites,
                    float perSecond) {
    Effect& effect = NewStream(head, std::move(name), Shifted(spot, kAboveHair), perSecond);
    effect.sprites = std::move(sprites);
    effect.emitterSize = {0.4f, 0.05f, 0.4f};
    effect.speed = {0.22f, 0.36f};
    effect.lifetime = {1.1f, 1.5f};
    effect.size = {0.13f, 0.22f};
    effect.roll = {-18, 18};
    effect.sway = 0.03f;
    // The emoji leave by shrinking over the end of their life, not by turning transparent.
    effect.fadeOut = 0;
    effect.shrinkOut = 0.2f;
    // Local space carries the emoji along when the head moves.
    effect.space = ParticleSpace::Local;
    return effect;
}

// Call this before any overrides, since it replaces the direction, speed, gravity, lifetime and
// size.
void MakeDrops(Effect& effect, Vec3 direction) {
    effect.sprites = {DropPicture()};
    effect.colors = {kWater};
    effect.facing = ParticleFacing::Motion;
    effect.direction = direction;
    effect.coneAngle = 12;
    effect.speed = {1.0f, 1.4f};
    effect.gravity = 4.5f;
    effect.lifetime = {0.55f, 0.75f};
    effect.size = {0.08f, 0.12f};
}

// Turns the stream out from the right side of the face, and adds its like on the left.
Effect& OnBothSides(Object& head, const char* name, const Spot& spot, Vec3 rightSource, float perSecond) {
    Effect& right = NewStream(head, name, Shifted(spot, rightSource), perSecond);
    MakeDrops(right, {1, 0.9f, 0.3f});
    // The left stream hangs from the right one's object, so it must go back twice the distance:
    // tears start at x = 0.075, and -0.15 from there is -0.075. Only the right effect is returned,
    // so fields changed by the caller leave the left side as it is.
    MakeDrops(AddStream(right, "Left", {-2 * rightSource.x, 0, 0}, perSecond), {-1, 0.9f, 0.3f});
    return right;
}

void MakeSign(Effect& effect, std::string_view emoji) {
    effect.sprites = {Sprite::Emoji(emoji)};
    effect.space = ParticleSpace::Local;
    effect.coneAngle = 0;
    effect.speed = 0.6f;
    // Strong drag soon uses up the starting speed, so the sign hops up and then hangs in place.
    effect.drag = 5;
    effect.size = 0.42f;
    effect.fadeOut = 0;
    effect.shrinkOut = 0.12f;
}

}  // namespace

Effect& Hearts(Object& head, const Spot& spot) {
    // The red heart fills two of the three places in the list.
    return RisingEmoji(head, "Hearts", spot, {Sprite::Emoji("❤"), Sprite::Emoji("❤"), Sprite::Emoji("💖")}, 3);
}

Effect& BrokenHearts(Object& head, const Spot& spot) {
    return RisingEmoji(head, "BrokenHearts", spot, {Sprite::Emoji("💔")}, 2);
}

Effect& Sleep(Object& head, const Spot& spot) {
    Effect& effect = RisingEmoji(head, "Sleep", spot, {Sprite::Emoji("💤")}, 1.2f);
    // All start from one point and drift the same way, which makes a trail. At 1.2 a second and
    // 1.9 seconds each, about two are in the air at once.
    effect.emitterSize = Vec3(0);
    effect.direction = {0.4f, 1, 0};
    effect.coneAngle = 5;
    effect.speed = 0.26f;
    effect.lifetime = 1.9f;
    effect.size = 0.17f;
    effect.growth = 2.2f;
    return effect;
}

Effect& Anger(Object& head, const Spot& spot) {
    Effect& effect = RisingEmoji(head, "Anger", spot, {Sprite::Emoji("💢")}, 2.6f);
    effect.emitterSize = {0.5f, 0.1f, 0.3f};
    effect.speed = 0.1f;
    effect.sway = 0;
    effect.lifetime = 0.75f;
    effect.size = {0.2f, 0.27f};
    effect.popIn = 0.3f;

    for (const float side : {-1.0f, 1.0f}) {
        // The parent object already sits above the hair, so that offset is taken off again: y
        // becomes -0.32 from there, which is -0.02 from the middle of the head.
        Effect& steam = AddStream(effect, "Steam", Vec3(side * 0.19f, -0.02f, 0) - kAboveHair, 9);
        steam.sprites = {PuffPicture()};
        steam.direction = {side, 0.5f, 0};
        steam.coneAngle = 10;
        steam.speed = 0.7f;
        steam.drag = 2.5f;
        // Negative gravity makes the steam rise.
        steam.gravity = -0.6f;
        steam.lifetime = 0.55f;
        steam.size = 0.05f;
        steam.growth = 3;
        steam.roll = {-40, 40};
    }
    return effect;
}

Effect& Tears(Object& head, const Spot& spot) {
    return OnBothSides(head, "Tears", spot, kRightEye, 14);
}

Effect& Sweat(Object& head, const Spot& spot) {
    return OnBothSides(head, "Sweat", spot, {0.15f, 0.13f, 0.08f}, 2.5f);
}

Effect& Drool(Object& head, const Spot& spot) {
    Effect& effect = NewStream(head, "Drool", Shifted(spot, kMouth + Vec3(0.035f, -0.04f, 0.03f)), 2.5f);
    MakeDrops(effect, -kUp);
    // Hardly any push, so gravity does the work and the drop seems to fall from the corner of the
    // mouth.
    effect.speed = 0.05f;
    effect.gravity = 1.2f;
    effect.size = 0.1f;
    return effect;
}

Effect& Dizzy(Object& head, const Spot& spot) {
    Effect& effect = RisingEmoji(head, "Dizzy", spot, {Sprite::Emoji("⭐")}, 3.6f);
    effect.emitterSize = Vec3(0);
    effect.speed = 0;
    // With no speed, the sway alone moves the stars. About five are alive at once, from 3.6 a
    // second for 1.5 seconds.
    effect.sway = 0.26f;
    effect.lifetime = 1.5f;
    effect.size = {0.12f, 0.16f};
    effect.spin = {-200, 200};
    return effect;
}

Effect& BlownKisses(Object& head, const Spot& spot) {
    Effect& effect = NewStream(head, "BlownKisses", Shifted(spot, kMouth), 4);
    effect.sprites = {Sprite::Emoji("💋"), Sprite::Emoji("❤")};
    effect.direction = {0, 0.15f, 1};
    effect.coneAngle = 14;
    effect.speed = {0.7f, 0.9f};
    effect.gravity = -0.25f;
    effect.lifetime = 1.2f;
    effect.size = {0.08f, 0.11f};
    effect.growth = 2.2f;
    effect.roll = {-20, 20};
    return effect;
}

Effect& Danger(Object& head, const Spot& spot) {
    Effect& effect = NewBurst(head, "Danger", Shifted(spot, kAboveHair + Vec3(0, 0.08f, 0)), 1);
    MakeSign(effect, "❗");
    effect.lifetime = 1.1f;
    effect.roll = -8;
    // Keeps the warning in sight even when something stands in front of it.
    effect.material.alwaysOnTop = true;
    return effect;
}

Effect& Reaction(Object& head, std::string_view emoji, const Spot& spot) {
    Effect& effect = NewBurst(head, "Reaction", Shifted(spot, kAboveHair + Vec3(0, 0.08f, 0)), 1);
    MakeSign(effect, emoji);
    effect.lifetime = 1.7f;
    effect.roll = {-10, 10};
    return effect;
}

}  // namespace art::fx
