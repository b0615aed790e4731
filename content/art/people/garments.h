#pragma once

#include "content/art/people/mannequin.h"

namespace art {

// The top with its trimmings, and the neck, arms and hands that it leaves bare.
void DressUpperBody(Mannequin& mannequin, Top top);

// The trousers or skirt, the legs that they leave bare, and shoes. `slim` narrows a skirt to fit under a
// table.
void DressLowerBody(Mannequin& mannequin, Bottom bottom, bool slim);

}  // namespace art
