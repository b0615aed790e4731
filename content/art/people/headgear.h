#pragma once

#include "content/art/people/mannequin.h"

namespace art {

// Earrings, glasses and whatever the look wears on its hair.
void AddHeadgear(Mannequin& mannequin, const Look& look);

}  // namespace art
