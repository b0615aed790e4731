#pragma once

#include <cstddef>

namespace content {

// How many times the player has been through the whole level list.
int ListRound();

// Dresses a level whose rules have no variants: the next entry whenever the level comes round, and the same
// one on a retry.
template <class Dressing, std::size_t Count>
const Dressing& ForThisRound(const Dressing (&dressings)[Count]) {
    return dressings[static_cast<std::size_t>(ListRound()) % Count];
}

}  // namespace content
