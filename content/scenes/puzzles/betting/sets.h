#pragma once

#include "content/scenes/stage.h"

// The places that only the bets play in. Each is lit, and seen along +z with its action at the origin.
namespace content::betting {

// With a cheering crowd behind the ropes.
void BoxingRing(Object& parent);
// Shops on both sides of a track that runs from `startZ` to a finish gate at z = 0.
void SaleStreet(Object& parent, float startZ);
void SelfieStudio(Object& parent);
// Has a desk at each of x = -deskX and deskX, just in front of the origin.
void QuizShow(Object& parent, float deskX);
void BankVault(Object& parent);
void BabyShower(Object& parent);

}  // namespace content::betting
