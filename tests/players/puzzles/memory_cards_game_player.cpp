/*
 * Plays the card game as a person with perfect memory would. Before each tap it notes the card
 * that already lies open, asks Memory for the best next card, and notes that one once it has been
 * tapped. The level is over for the player when Memory has nothing to offer.
 */
#include <set>

#include "game/minigames/puzzles/memorycardsgame/card_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::MemoryCardsGame;

// Knows the faces of only those cards that it has seen turned.
class Memory {
public:
    explicit Memory(const CardController& table) {
        for (const Ref<Object>& card : table.decks) cards.push_back(&card->Get<Card>());
    }

    void Note(const Card& card) { seen.insert(&card); }

    // The card to turn after `first`, which is null at the start of a try. Null if none is left.
    const Card* Choose(const Card* first) const {
        // A known twin of the open card comes first. Otherwise an unseen card is turned, and at
        // the start of a try a card whose twin is known goes before it: with both A cards seen,
        // one A is chosen now and the other on the next call.
        if (const Card* match = first ? MatchOf(*first) : nullptr) return match;
        const Card* unseen = nullptr;
        for (const Card* card : cards) {
            if (card->bePaired || card == first) continue;
            if (!seen.contains(card)) {
                unseen = card;
            } else if (!first && MatchOf(*card)) {
                return card;
            }
        }
        return unseen;
    }

private:
    const Card* MatchOf(const Card& card) const {
        for (const Card* other : seen) {
            if (other != &card && other->cardType == card.cardType) return other;
        }
        return nullptr;
    }

    std::vector<const Card*> cards;
    std::set<const Card*> seen;
};

void RememberEveryCard(Playthrough& game) {
    game.Wait(1);
    const CardController& table = game.Find<CardController>();
    Memory memory(table);
    while (true) {
        // Wait until the second slot is empty, as no third card can be turned.
        game.Notice([&] { return !table.twoOpenedCards[1]; });
        const Card* first = table.twoOpenedCards[0] ? &*table.twoOpenedCards[0] : nullptr;
        if (first) memory.Note(*first);
        const Card* next = memory.Choose(first);
        if (!next) return;
        game.Tap(game.ScreenPointOf(next->GetObject()));
        game.Wait(0.2f);
        memory.Note(*next);
    }
}

const Player kPlayer("MemoryCardsGame", {{"win", GameState::Complete, RememberEveryCard}},
                     Counting("CardCount", 2));

}  // namespace
}  // namespace playtest
