/*
 * Keeps the ready looks in constant tables and hands out copies, so callers may change what they
 * get. Man and Woman wrap the index into a table; the lists and four of the named roles go through
 * them, while bride and groom are constants of their own. The Look methods likewise copy the look
 * they are called on, change a few fields and leave the original alone.
 */
#include "content/art/people/look.h"

namespace art {

// Takes headwear along with the clothes, so a veil arrives with the bride's gown and a look
// without headwear takes a cap off. Figure, skin, hair, eyes, beard and glasses stay. The figure
// is not compared, so a man's look given a woman's outfit remains a man's.
Look Look::Wearing(const Look& other) const {
    Look look = *this;
    look.top = other.top;
    look.bottom = other.bottom;
    look.topColor = other.topColor;
    look.bottomColor = other.bottomColor;
    look.shoeColor = other.shoeColor;
    look.accentColor = other.accentColor;
    look.headwear = other.headwear;
    return look;
}

Look Look::Recolored(Paint color) const {
    Look look = *this;
    look.topColor = color;
    // A skirt changes with the top so that a dress stays in one colour. HasSkirt goes by the order
    // of Bottom: a new skirt belongs after Skirt in that enum, and new trousers before it.
    if (HasSkirt()) look.bottomColor = color;
    return look;
}

// Headwear stays as it was, so a look with a cap keeps it over the new style.
Look Look::WithHair(Hair style, Paint color) const {
    Look look = *this;
    look.hair = style;
    look.hairColor = color;
    return look;
}

namespace looks {
namespace {

using namespace skin;

constexpr uint32_t kBlonde = 0xf7bf45, kGinger = 0xc9432a, kChestnut = 0x7a4022, kCocoa = 0x4a2a24;
constexpr uint32_t kRaven = 0x3a3048, kSilver = 0xc9c8d8, kCandy = 0xff7fb8;
constexpr uint32_t kBlue = 0x3a9be0, kGreen = 0x3fa060, kHazel = 0x8a4f22;
constexpr uint32_t kWhite = 0xffffff, kGold = 0xffd24a;
constexpr Figure kHe = Figure::Man, kShe = Figure::Woman;

// Columns: figure, top, bottom, hair style; skin, hair, eyes; top, bottom, shoes, accent; extras.
// clang-format off
const Look kMen[kMenCount] = {
    {kHe, Top::StripedTee, Bottom::Jeans,  Hair::Quiff,  kLight, kChestnut, kBlue,  0x1fc0b0, 0x3a5fb0, 0xff5a4d, kWhite},
    {kHe, Top::Suit,       Bottom::Slacks, Hair::Parted, kLight, kRaven,    kHazel, 0x3d58b8, 0x354ca0, 0x6b3c28, 0xff4a6a, 0, Eyewear::Glasses},
    {kHe, Top::Sweater,    Bottom::Jeans,  Hair::Curls,  kDeep,  0x35242a,  kHazel, 0xffbe2e, 0x4a5580, 0xf2564a, 0xff8030, 0.85f},
    {kHe, Top::Jacket,     Bottom::Jeans,  Hair::Quiff,  kFair,  kBlonde,   kGreen, 0xe8453c, 0x39406a, kWhite,   kWhite},
    {kHe, Top::Hoodie,     Bottom::Jeans,  Hair::Crop,   kBrown, kCocoa,    kHazel, 0x58c452, 0x4d78c8, 0xffc93c, kWhite, 0.3f},
    {kHe, Top::Polo,       Bottom::Shorts, Hair::Parted, kFair,  kGinger,   kGreen, 0x4aa8ff, 0xf0d9a8, 0x3a5fb0, kWhite},
    {kHe, Top::Suit,       Bottom::Slacks, Hair::Quiff,  kTan,   kRaven,    kHazel, 0x9c3358, 0x7e2848, 0x3a2a38, kGold, 0.4f},
    {kHe, Top::Tee,        Bottom::Shorts, Hair::Crop,   kTan,   kChestnut, kBlue,  0xff8a3c, 0x2f8fa8, kWhite,   0x3d58b8, 0, Eyewear::None, Headwear::Cap},
    {kHe, Top::Polo,       Bottom::Slacks, Hair::Bald,   kLight, kSilver,   kBlue,  0x9a6cf0, 0x5c6078, 0x6b3c28, kWhite, 0.9f, Eyewear::Glasses},
};

// Rows fill Look's fields by position. Swapping two colour fields in Look would still compile and
// silently recolour everyone. A row may stop after the accent, which leaves beard, eyewear and
// headwear at their defaults, but glasses need the beard written out first, hence the 0. With
// fewer rows than kWomenCount, the rest would be default looks, whose figure is a man.
const Look kWomen[kWomenCount] = {
    {kShe, Top::Bodice,     Bottom::Skirt,       Hair::Long,     kFair,  kBlonde,   kBlue,  0xf5385a, 0xf5385a, 0xe02848, kWhite},
    {kShe, Top::Blouse,     Bottom::Jeans,       Hair::Ponytail, kTan,   kGinger,   kGreen, 0x9a5cf0, 0x3f86d8, 0xff6fa5, kWhite},
    {kShe, Top::Tank,       Bottom::Skirt,       Hair::Afro,     kDeep,  0x35242a,  kHazel, 0xffc62e, 0xffc62e, 0xff7a3c, 0xff7a3c},
    {kShe, Top::Jacket,     Bottom::PencilSkirt, Hair::Bob,      kFair,  kRaven,    kHazel, 0xff6fa5, 0x43386a, 0x43386a, kWhite},
    {kShe, Top::StripedTee, Bottom::Shorts,      Hair::Braid,    kLight, kChestnut, kGreen, 0x3fb8f0, 0x3a5fb0, 0xffd24a, kWhite},
    {kShe, Top::Bodice,     Bottom::PencilSkirt, Hair::Long,     kBrown, kCocoa,    kHazel, 0x22b884, 0x22b884, kGold,    kGold},
    {kShe, Top::Sweater,    Bottom::Skirt,       Hair::Bun,      kFair,  kChestnut, kBlue,  0xff9a4a, 0x2f7f98, 0x7a4630, 0xfff0d0, 0, Eyewear::Glasses},
    {kShe, Top::Hoodie,     Bottom::Jeans,       Hair::Bob,      kLight, kCandy,    kBlue,  0x62dcc8, 0x4a4478, kWhite,   kWhite},
    {kShe, Top::Tank,       Bottom::Gown,        Hair::Long,     kTan,   kRaven,    kGreen, 0xd83ab0, 0xd83ab0, kGold,    kGold},
    {kShe, Top::Blouse,     Bottom::PencilSkirt, Hair::Bun,      kLight, kBlonde,   kGreen, 0xfff6ee, 0x3d58b8, 0xe02848, 0xff5a7a},
    {kShe, Top::Tee,        Bottom::Jeans,       Hair::Ponytail, kBrown, kRaven,    kHazel, 0xff6a5a, 0xf4f0ea, 0x3fb8f0, kWhite},
};

const Look kBride =
    {kShe, Top::Bodice, Bottom::WeddingGown, Hair::Bun,    kBrown, kCocoa,    kHazel, kWhite,   0xfffafc, kWhite,   0xff9ab8, 0, Eyewear::None, Headwear::Veil};
const Look kGroom =
    {kHe,  Top::Tuxedo, Bottom::Slacks,      Hair::Parted, kLight, kChestnut, kBlue,  0x3c3858, 0x34304c, 0x2a2438, 0xf5385a};
// clang-format on

std::vector<Look> First(int count, Look (*lookAt)(int)) {
    std::vector<Look> all;
    // Because lookAt wraps, a count beyond the table repeats it: Men(12) ends with Man(0), Man(1)
    // and Man(2). A count of zero or less gives an empty list.
    for (int index = 0; index < count; ++index) all.push_back(lookAt(index));
    return all;
}

}  // namespace

Look Man(int index) {
    return kMen[engine::WrapIndex(index, kMenCount)];
}
Look Woman(int index) {
    return kWomen[engine::WrapIndex(index, kWomenCount)];
}
std::vector<Look> Men(int count) {
    return First(count, Man);
}
std::vector<Look> Women(int count) {
    return First(count, Woman);
}

// The named roles depend on row order, so moving the first two rows of either table recasts them.
// Rows 0 are also what a person gets when no look is given.
Look Heroine() {
    return Woman(0);
}
Look Wife() {
    return Woman(1);
}
Look Boyfriend() {
    return Man(0);
}
Look Husband() {
    return Man(1);
}
Look Bride() {
    return kBride;
}
Look Groom() {
    return kGroom;
}

}  // namespace looks
}  // namespace art
