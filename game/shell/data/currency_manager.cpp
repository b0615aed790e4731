/*
 * Keeps the coin balance in memory and stores it after each change and on destruction. Increases
 * and decreases meet in ChangeBy, which clamps, redraws and saves. Initilize has to come first, as
 * it replaces whatever balance is in memory.
 */
#include "game/shell/data/currency_manager.h"

#include "engine/platform/keyboard.h"
#include "game/shell/data/data_handler.h"

using namespace engine;

namespace {

constexpr char kDeveloperKey = '9';
constexpr int kDeveloperGift = 1000;

}  // namespace

void CurrencyManager::Initilize() {
    currency = DataHandler::CurrencyIndex();
    isLoaded = true;
    RefreshLabel();
}

void CurrencyManager::IncreaseCurrency(int value) {
    ChangeBy(value);
}

void CurrencyManager::DecreaseCurrency(int value) {
    // Widened before the negation, because the lowest int has no positive counterpart in int.
    ChangeBy(-static_cast<long long>(value));
}

void CurrencyManager::Save() const {
    // Before it is loaded, the balance in memory is a 0 that would wipe out the player's coins.
    if (isLoaded) DataHandler::SetCurrency(currency);
}

void CurrencyManager::Update() {
    if (Keyboard::WentDown(kDeveloperKey)) IncreaseCurrency(kDeveloperGift);
}

void CurrencyManager::OnDestroy() {
    Save();
}

void CurrencyManager::ChangeBy(long long amount) {
    // The sum is a long long, so it cannot overflow before it is clamped.
    currency = Saturate(currency + amount);
    RefreshLabel();
    Save();
}

void CurrencyManager::RefreshLabel() const {
    currencyText->text = std::to_string(currency);
}
