/*
 * Describes the men's clothes as plain values, so that a man on the flight and his portrait on the
 * card can be made from the same look.
 */
#include "content/scenes/action/escalator_prank/cast.h"

namespace content::escalator_prank {

art::Look HusbandLook(int variant) {
    // 0 gives the groom and any other number the husband.
    return variant == 0 ? looks::Groom() : looks::Husband();
}

art::Look TargetLook() {
    return {.top = art::Top::Hoodie,
            .hair = art::Hair::Curls,
            .skinColor = art::skin::kBrown,
            .hairColor = 0x302030,
            .topColor = 0x30c060,
            .beard = 0.7f};
}

art::Look VipLook() {
    return {.top = art::Top::Suit,
            .bottom = art::Bottom::Slacks,
            .hair = art::Hair::Quiff,
            .skinColor = art::skin::kTan,
            .hairColor = 0xe8e8f8,
            .topColor = 0xffc030,
            .bottomColor = 0xffffff,
            .accentColor = 0x8a50d8,
            .eyewear = art::Eyewear::Sunglasses};
}

}  // namespace content::escalator_prank
