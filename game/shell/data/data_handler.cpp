/*
 * Maps the level, the coins and the vibration setting to three preference keys. The level goes
 * through StoredCounter, which mends negative counts, while the coins are read as they are, since
 * a balance may be negative.
 */
#include "game/shell/data/data_handler.h"

#include "engine/platform/preferences.h"
#include "game/shell/data/stored_counter.h"

using namespace engine;

namespace {

// Changing a key would lose the value already stored under it.
constexpr StoredCounter kLevelCounter{"LevelCounter"};
constexpr const char* kCurrencyKey = "CurrencyCounter";
constexpr const char* kVibrationKey = "VibrationState";

}  // namespace

int DataHandler::LevelIndex() {
    return kLevelCounter.Value();
}

void DataHandler::SetLevel(int value) {
    kLevelCounter.Set(value);
}

void DataHandler::IncreaseLevel() {
    kLevelCounter.Increase();
}

int DataHandler::CurrencyIndex() {
    return Preferences::GetInt(kCurrencyKey);
}

void DataHandler::SetCurrency(int value) {
    Preferences::SetInt(kCurrencyKey, value);
}

int DataHandler::VibrationState() {
    return Preferences::GetInt(kVibrationKey) == 1 ? 1 : 0;
}

void DataHandler::ChangeVibrationState(int state) {
    Preferences::SetInt(kVibrationKey, state);
}
