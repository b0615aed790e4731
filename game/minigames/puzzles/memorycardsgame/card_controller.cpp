/*
 * Runs a game of pairs: one of two decks is laid out on shuffled slots, and a tap turns a card by
 * way of OpenCard. The second open card starts WaitAndCheck, which compares the two, closes or
 * fades them, and then empties twoOpenedCards. Until that happens further taps open nothing. The
 * last pair found raises the stored count and reports the level complete.
 */
#include "game/minigames/puzzles/memorycardsgame/card_controller.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/pointer.h"
#include "game/minigames/puzzles/memorycardsgame/particle_effect_controller.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::MemoryCardsGame {
namespace {

constexpr StoredCounter kCardCount{"CardCount"};
constexpr int kDecks = 2;
constexpr float kReach = 100;
// The cards of a pair rise to different heights, so that one slides over the other.
constexpr float kLiftedZ[] = {-0.25f, -0.3f};

}  // namespace

void CardController::Start() {
    cardMats->texture = Extensions::GetRandom(texture);
    ChooseDeck();
    BunchCards(decks, poses);
}

void CardController::ChooseDeck() {
    // With howMuchVar at 2, a stored 2 is put back to 1 before the deck is chosen.
    if (kCardCount.Value() == howMuchVar) kCardCount.Set(1);
    const int chosen = kCardCount.Within(kDecks);
    deckParent.at(chosen)->SetActive(true);
    decks = chosen == 0 ? deck : deck2;
    poses = chosen == 0 ? cardPositions : cardPositions2;
}

void CardController::BunchCards(const ObjectList& cards, ObjectList& positions) {
    ShuffleCardPositions(positions);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        cards[index]->SetLocalPosition(positions.at(index)->LocalPosition());
    }
}

void CardController::ShuffleCardPositions(ObjectList& positions) {
    Extensions::Shuffle(positions);
}

void CardController::Update() {
    if (!Pointer::WentDown()) return;
    ReportPlayIfReady();
    if (ShellState() != GameState::GamePlay) return;
    Report(GameState::GamePlay);

    const std::optional<RayHit> hit = Physics::RaycastFromScreen(Pointer::Position(), kReach);
    if (!hit || hit->object->tag != Card::kTag) return;
    Vibrate(VibrationType::Medium);
    Card& card = hit->object->Get<Card>();
    // An open card is refused, or it could fill both places and match itself.
    if (!card.bePaired && !card.isOpen) OpenCard(card);
}

void CardController::OpenCard(Card& card) {
    if (!twoOpenedCards[0]) {
        twoOpenedCards[0] = card;
        FlipCard(card);
    } else if (!twoOpenedCards[1]) {
        twoOpenedCards[1] = card;
        FlipCard(card);
        StartRoutine(WaitAndCheck());
    }
}

void CardController::FlipCard(Card& card) {
    Object& object = card.GetObject();
    // Read before isOpen changes below: a closed card turns from 0 to 180 degrees, an open one
    // from 180 to 360.
    const Vec3 lyingFlat{0, card.isOpen ? 180 : 0, 0};
    // At once, so that a tap in the very next frame cannot pair the card with itself.
    ChangeCardOpenInfo(card);
    // A card can be tapped while it is still turning back, and half a turn from there would leave it askew.
    Sequence(card)
        .AppendCallback([&object, lyingFlat] { object.SetEulerAngles(lyingFlat); })
        .Append(TweenRotate(object, {0, 180, 0}, 0.4f).Relative())
        .Id(GetObject());
}

Routine CardController::WaitAndCheck() {
    // Outlasts the turn of 0.4 seconds, so the second card is seen before it is judged.
    co_await Seconds(0.6f);
    CheckOpenedCards();
    // A closing card flips after 0.2 + 0.1 seconds, so isOpen is false again before the places are
    // freed at 0.6.
    co_await Seconds(0.6f);
    ClearOpenedCardsData();
}

void CardController::CheckOpenedCards() {
    if (twoOpenedCards[0]->cardType != twoOpenedCards[1]->cardType) {
        for (const Ref<Card>& card : twoOpenedCards) CloseCard(*card);
        return;
    }
    for (const Ref<Card>& card : twoOpenedCards) card->bePaired = true;
    FadeOutPairedCards(twoOpenedCards);
    DecreasePairedCardsNumber();
}

void CardController::CloseCard(Card& card) {
    Sequence(*this)
        .Append(TweenShakeRotation(card.GetObject(), 0.2f, {.strength = 10, .vibrato = 10, .randomness = 90}))
        .AppendInterval(0.1f)
        .AppendCallback([this, turned = Ref<Card>(card)] { FlipCard(*turned); });
}

void CardController::FadeOutPairedCards(const CardPair& cards) {
    Vibrate(VibrationType::Soft);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        Object& card = cards[index]->GetObject();
        // Lifts the card towards the viewer, gathers it at the origin and shrinks it, 0.5 seconds
        // in all. The sequence runs for both cards, so smoke is played twice per pair.
        Sequence(*this)
            .Append(TweenMove(card, Axis::Z, kLiftedZ[index], 0.2f))
            .Append(TweenMove(card, Vec3{0}, 0.2f))
            .Append(TweenScale(card, 0, 0.1f).Ease(Ease::OutExpo))
            .Id(GetObject())
            .OnComplete(*this, PlaySmokeFx);
    }
}

void CardController::DecreasePairedCardsNumber() {
    Log::Info("{}", pairedCardsNumber);
    Log::Info("{}", decks.size());
    // Counts this pair first: with 12 cards the sixth call gets past this line.
    if (++pairedCardsNumber != static_cast<int>(decks.size()) / 2) return;
    StartRoutine(WaitForWin());
    PlayConfettiFx();
}

Routine CardController::WaitForWin() {
    // Longer than the 0.5 seconds of the fade, so the last pair is gone before the level is
    // reported complete.
    co_await Seconds(0.8f);
    kCardCount.Increase();
    Report(GameState::Complete);
}

void CardController::PlaySmokeFx() {
    ParticleEffectController::current->PlaySmokeFx();
}

void CardController::PlayConfettiFx() {
    ParticleEffectController::current->PlayConfettiFx();
}

}  // namespace MiniGames::MemoryCardsGame
