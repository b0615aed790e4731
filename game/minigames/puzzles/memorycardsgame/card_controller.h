#pragma once

#include <array>
#include <memory>

#include "engine/render/material.h"
#include "game/minigames/common/staging.h"
#include "game/minigames/puzzles/memorycardsgame/card.h"

// Cards are turned two at a time until every pair is found. They lie in the world's x-y plane round its
// origin, and are seen from -z.
namespace MiniGames::MemoryCardsGame {

class CardController : public Behaviour {
public:
    using CardPair = std::array<Ref<Card>, 2>;

    // Shuffles the slots, of which there must be enough, and lays a card on each.
    static void BunchCards(const ObjectList& cards, ObjectList& positions);
    static void ShuffleCardPositions(ObjectList& positions);

    // Does nothing while two cards are being compared.
    void OpenCard(Card& card);
    void FlipCard(Card& card);
    void CloseCard(Card& card);
    static void ChangeCardOpenInfo(Card& card) { card.isOpen = !card.isOpen; }
    void FadeOutPairedCards(const CardPair& cards);
    // Counts a pair, and wins with the last.
    void DecreasePairedCardsNumber();
    void ClearOpenedCardsData() { twoOpenedCards = {}; }
    static void PlaySmokeFx();
    static void PlayConfettiFx();

    // The two decks: their holders, which start switched off, their cards and their slots.
    ObjectList deckParent;
    ObjectList deck;
    ObjectList deck2;
    ObjectList cardPositions;
    ObjectList cardPositions2;
    // At this count of wins the stored counter goes back to 1.
    int howMuchVar = 2;
    // The cards' backs, which get one of the textures.
    std::shared_ptr<Material> cardMats;
    std::vector<Sprite> texture;

    // The cards of the chosen deck.
    ObjectList decks;
    CardPair twoOpenedCards;
    int pairedCardsNumber = 0;

private:
    void Start() override;
    void Update() override;

    void ChooseDeck();
    void CheckOpenedCards();
    Routine WaitAndCheck();
    Routine WaitForWin();

    ObjectList poses;
};

}  // namespace MiniGames::MemoryCardsGame
