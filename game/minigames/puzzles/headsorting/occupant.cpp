/*
 * Gives an occupant its first home, the spot and shelf it stands at shortly after the start, and
 * swaps homes between two occupants.
 */
#include "game/minigames/puzzles/headsorting/occupant.h"

#include "engine/physics/collider.h"

namespace MiniGames::HeadSorting {

void Occupant::Start() {
    // Settle reads raf, so a shelf trigger must have been entered by then.
    wait = After(0.2f, [this] { Settle(); });
}

void Occupant::OnTriggerEnter(Collider& other) {
    if (other.GetObject().name != "Raf") return;
    raf = other.GetObject();
    GetObject().SetParent(*raf->Parent());
}

void Occupant::Settle() {
    firstPos = GetObject().Position();
    homeShelf = raf->Parent();
}

void Occupant::SwapHomes(Occupant& other) {
    std::swap(firstPos, other.firstPos);
    std::swap(homeShelf, other.homeShelf);
}

}  // namespace MiniGames::HeadSorting
