#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/type_name.h"
#include "engine/inject/container.h"

namespace engine {

// Carries signals, by type, between those who do not know each other. Using a signal that was never
// declared throws InjectionError.
class SignalBus {
public:
    // Declaring a signal again changes nothing.
    template <class Signal>
    void Declare() {
        events.try_emplace(typeid(Signal), std::make_shared<Event<const Signal&>>());
    }

    template <class Signal, class Listener, class Handler>
    void Subscribe(Listener& listener, Handler handler) {
        EventOf<Signal>().Add(listener, std::move(handler));
    }

    template <class Signal>
    void Unsubscribe(const Trackable& listener) {
        EventOf<Signal>().Remove(listener);
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        EventOf<Signal>().Raise(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& EventOf() {
        const auto found = events.find(typeid(Signal));
        if (found == events.end())
            throw InjectionError("Declare the signal " + TypeName(typeid(Signal)) + " first.");
        return *static_cast<Event<const Signal&>*>(found->second.get());
    }

    std::map<std::type_index, std::shared_ptr<void>> events;
};

// The container's bus, which is installed if there is none yet.
inline SignalBus& InstallSignalBus(Container& container) {
    if (!container.HasBinding<SignalBus>()) container.BindSingle<SignalBus>();
    return container.Resolve<SignalBus>();
}

}  // namespace engine
