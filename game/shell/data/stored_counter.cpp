/*
 * Reads pass through Value, so the other methods start from a count that is not a negative stored
 * one.
 */
#include "game/shell/data/stored_counter.h"

#include <limits>

#include "engine/core/maths.h"
#include "engine/platform/preferences.h"

using namespace engine;

int StoredCounter::Value() const {
    const int stored = Preferences::GetInt(key, first);
    return stored < 0 ? first : stored;
}

void StoredCounter::Set(int value) const {
    Preferences::SetInt(key, value);
}

void StoredCounter::Increase() const {
    Set(Value() == std::numeric_limits<int>::max() ? first : Value() + 1);
}

void StoredCounter::Decrease() const {
    // At 0 this stores -1, which the next read turns into the first count.
    Set(Value() - 1);
}

int StoredCounter::Cycle(int variants) const {
    return WrapIndex(Value(), variants);
}

int StoredCounter::Within(int variants) const {
    // With 3 variants and a first of 0, a stored 2 stays and a 3 is reset to 0.
    if (Value() >= variants) Set(first);
    return Value();
}
