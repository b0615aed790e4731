#pragma once

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

// Random picks from lists. All draw on the engine's seed, so that a run can be repeated.
namespace Extensions {

// Throws std::out_of_range for an empty list.
template <class T>
const T& GetRandom(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

// Throws std::out_of_range for an empty list.
template <class T>
T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto place = list.begin() + engine::Random::Range(0, static_cast<int>(list.size()));
    T item = std::move(*place);
    list.erase(place);
    return item;
}

// Shuffles any run of items, with a generator of its own.
template <class T>
void Shuffle(std::span<T> items) {
    engine::RandomStream random = engine::Random::NewStream();
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
        std::swap(items[random.Range(0, count)], items[count - 1]);
    }
}

// Shuffles in place, and returns the same list.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    const auto count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index)
        std::swap(list[index], list[engine::Random::Range(index, count)]);
    return list;
}

}  // namespace Extensions
