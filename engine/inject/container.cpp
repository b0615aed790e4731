/*
 * Keeps a table of how to make each service, and makes them on request. Provide runs a binding's
 * maker, which may come back to the container for its own arguments, so one request can build a
 * whole chain. Single instances stay in `singles`; transient ones belong to whoever asked.
 */
#include "engine/inject/container.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/type_name.h"

namespace engine {

Container::Container() {
    Application::OnPhase(FramePhase::Services).Add(*this, &Container::Tick);
}

Container::~Container() {
    while (!singles.empty()) singles.pop_back();
}

void Container::Bind(Key key, Maker<void> make, Lifetime lifetime) {
    if (!bindings.emplace(key, Binding{std::move(make), lifetime}).second) {
        throw InjectionError(fmt::format("{} is bound twice: remove one binding.", TypeName(key.first)));
    }
}

Container::Binding& Container::BindingOf(Key key) {
    const auto found = bindings.find(key);
    if (found == bindings.end()) {
        throw InjectionError(
            fmt::format("{} is not bound: add its installer to the context.", TypeName(key.first)));
    }
    return found->second;
}

std::shared_ptr<void> Container::Provide(Key key) {
    Binding& binding = BindingOf(key);
    if (auto instance = binding.instance.lock()) return instance;
    // The flag is still set if the maker's own requests lead back to this key, which would
    // otherwise recurse without end.
    if (std::exchange(binding.isBeingMade, true)) {
        throw InjectionError(fmt::format("{} needs itself: break the circle.", TypeName(key.first)));
    }
    std::shared_ptr<void> made;
    try {
        made = binding.make(*this);
    } catch (...) {
        binding.isBeingMade = false;
        throw;
    }
    binding.isBeingMade = false;
    // If A needs B, B is stored while A's maker runs, so A comes later and is destroyed first.
    if (binding.lifetime == Lifetime::Single) binding.instance = singles.emplace_back(made);
    return made;
}

void* Container::ResolveSingle(Key key) {
    // A transient's only owner would be gone on return, leaving a dangling pointer.
    if (BindingOf(key).lifetime == Lifetime::Transient) {
        throw InjectionError(fmt::format("{} is transient: ask for it with Share.", TypeName(key.first)));
    }
    return Provide(key).get();
}

void Container::Tick() {
    // By index: a tick may bind another.
    for (std::size_t index = 0; index < tickables.size(); ++index) {
        Guarded(*this, [&] { tickables[index]().Tick(); });
    }
}

}  // namespace engine
