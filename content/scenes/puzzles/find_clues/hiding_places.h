#pragma once

#include "content/scenes/stage.h"

// The things that a clue can be under, in or behind. Those with a placement hide their own origin.
namespace content::find_clues {

// Rigid bodies that can be dragged about the room but never out of it. Any of them covers a clue.
std::vector<Ref<Object>> LooseProps(Object& parent);

// These break at a tap.
Object& Vase(Object& parent, const art::Placement& placement);
Object& PiggyBank(Object& parent, const art::Placement& placement);

// These open and close at a tap.
Object& Duvet(Object& parent, const art::Placement& placement);
Object& LumpyRug(Object& parent, const art::Placement& placement);
Object& Curtain(Object& parent, const art::Placement& placement);

}  // namespace content::find_clues
