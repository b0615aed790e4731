#pragma once

#include <vector>

#include "content/art/shapes/paint.h"
#include "engine/animation/skeleton.h"

namespace art {

using Figure = engine::Physique;

// Tops and trousers fit both figures; skirts are cut for women.
enum class Top { Tee, StripedTee, Polo, Sweater, Hoodie, Jacket, Suit, Tuxedo, Blouse, Bodice, Tank };
enum class Bottom { Jeans, Slacks, Shorts, Skirt, PencilSkirt, Gown, WeddingGown };
enum class Hair { Quiff, Parted, Curls, Crop, Bald, Long, Bob, Bun, Ponytail, Braid, Afro };
enum class Eyewear { None, Glasses, Sunglasses };
// A cap takes the accent colour and suits the flat styles: Crop, Bald, Long and Bob.
enum class Headwear { None, Cap, Tiara, Veil };

// Low has about a third of the triangles: for crowds and people far from the camera.
enum class Detail { Full, Low };

namespace skin {
inline constexpr uint32_t kFair = 0xffd0b0;
inline constexpr uint32_t kLight = 0xf7bf96;
inline constexpr uint32_t kTan = 0xe8a878;
inline constexpr uint32_t kBrown = 0xd08f62;
inline constexpr uint32_t kDeep = 0xa86a3e;
}  // namespace skin

// Everything that tells one person from another. Colours are free: people who differ only in them
// share their meshes. Start from a ready look and change what you like.
struct Look {
    Figure figure = Figure::Man;
    Top top = Top::Tee;
    Bottom bottom = Bottom::Jeans;
    Hair hair = Hair::Quiff;
    Paint skinColor = skin::kLight;
    Paint hairColor = 0x7a4022;
    Paint eyeColor = 0x3f8fd8;
    Paint topColor = 0x1fc0b0;
    Paint bottomColor = 0x3a5fb0;
    Paint shoeColor = 0xff5a4d;
    // Collars, cuffs, stripes, ties, sashes and caps.
    Paint accentColor = 0xffffff;
    // From clean-shaven at 0 through stubble to a full beard at 1.
    float beard = 0;
    Eyewear eyewear = Eyewear::None;
    Headwear headwear = Headwear::None;

    // The same person in the clothes of another look.
    Look Wearing(const Look& other) const;
    // The same person with the top, and the skirt if there is one, in another colour.
    Look Recolored(Paint color) const;
    Look WithHair(Hair style, Paint color) const;
    bool HasSkirt() const { return bottom >= Bottom::Skirt; }
};

// The ready cast.
namespace looks {

inline constexpr int kMenCount = 9;
inline constexpr int kWomenCount = 11;

// Everyday looks by number; any number will do, as they wrap round. No bride or groom is among them.
Look Man(int index);
Look Woman(int index);
// The first `count` everyday looks, to fill a wardrobe.
std::vector<Look> Men(int count = kMenCount);
std::vector<Look> Women(int count = kWomenCount);

// The blonde in the red dress: Woman(0).
Look Heroine();
// The redhead in the purple blouse: Woman(1).
Look Wife();
// The man in the striped T-shirt: Man(0).
Look Boyfriend();
// The man in the blue suit and glasses: Man(1).
Look Husband();
Look Bride();
Look Groom();

}  // namespace looks

}  // namespace art
