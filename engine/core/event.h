#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace engine {

// A list of handlers, each of which ends with its owner. Raising it calls the handlers present at that
// moment, in the order they were added; an exception from one is logged and the others still run.
// The copy of an object starts with empty events, since the handlers belong to the original.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : entries(CopyScope::IsOpen() ? nullptr : other.entries) {}
    Event& operator=(const Event&) = default;

    void Add(const Trackable& owner, Handler handler) {
        auto grown = Without(nullptr);
        grown->push_back({owner, std::move(handler)});
        entries = std::move(grown);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T& owner, Method method) {
        Add(owner, Handler([&owner, method](Args... args) { (owner.*method)(args...); }));
    }

    // Removes every handler of the owner.
    void Remove(const Trackable& owner) { entries = Without(&owner); }
    void Clear() { entries.reset(); }

    bool HasHandlers() const {
        if (!entries) return false;
        for (const Entry& entry : *entries) {
            if (entry.owner) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owner) Guarded(entry.owner, [&] { entry.handler(args...); });
        }
    }

    // The present handlers as one function to hand on; an empty function if there are none.
    Handler Snapshot() const {
        if (!HasHandlers()) return {};
        return [copy = *this](Args... args) { copy.Raise(args...); };
    }

private:
    struct Entry {
        Owner owner;
        Handler handler;
    };

    std::shared_ptr<std::vector<Entry>> Without(const Trackable* owner) const {
        auto kept = std::make_shared<std::vector<Entry>>();
        if (!entries) return kept;
        for (const Entry& entry : *entries) {
            if (entry.owner && entry.owner.Get() != owner) kept->push_back(entry);
        }
        return kept;
    }

    // Replaced, never changed, so that a raise in progress keeps its own list.
    std::shared_ptr<const std::vector<Entry>> entries;
};

// Wraps a callback for someone else to keep: once the owner is gone, calling it does nothing.
template <class Callback>
auto Owned(const Trackable& owner, Callback callback) {
    return [owner = Owner(owner), callback = std::move(callback)](auto&&... args) {
        if (owner) Guarded(owner, [&] { callback(args...); });
    };
}

}  // namespace engine
