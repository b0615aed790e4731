#pragma once

#include "content/art/people/look.h"
#include "engine/animation/expression.h"
#include "engine/render/material.h"

namespace art {

// The material of a head: skin, with the features painted on pixel by pixel.
engine::Material FaceMaterial(const Look& look);

// Makes a face material show an expression whose weights are within their ranges.
void ShowExpression(engine::Material& face, const engine::Expression& expression);

}  // namespace art
