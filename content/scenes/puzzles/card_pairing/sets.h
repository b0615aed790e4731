#pragma once

#include <array>
#include <vector>

#include "content/scenes/stage.h"

namespace content::card_pairing {

// Where the man and the woman who are picked stand.
inline constexpr std::array<Vec3, 2> kSlots{Vec3{-0.34f, 0.16f, -1.5f}, Vec3{0.34f, 0.16f, -1.5f}};

// The studio of a dating show: two tiers for the candidates and a podium in front. Answers the eight spots
// on the tiers.
std::vector<Ref<Object>> BuildStudio(Object& parent);

// The middle of the gap in the front tier's row that is nearest to `x`, for a way down from the back tier.
Vec3 GapInFrontRow(float x);

// A beach at sunset, behind a couple who stand on the parent's origin and are seen from -z.
void BuildHolidayBackdrop(Object& parent);

}  // namespace content::card_pairing
