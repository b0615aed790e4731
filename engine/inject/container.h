#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/template.h"
#include "engine/inject/tickable.h"

namespace engine {

// A type that is bound twice or not at all, or that needs itself.
class InjectionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Makes services and hands them to those who need them. It owns its single instances and destroys them in
// the reverse order of their making, so a service may keep plain references to what it was given.
// Whoever must outlive the container's scene keeps it through shared_from_this.
class Container : public Trackable, public std::enable_shared_from_this<Container> {
public:
    template <class T>
    using Maker = std::function<std::shared_ptr<T>(Container&)>;

    Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() override;

    // One T, made at the first request from the bound Arguments of its constructor, and then injected.
    template <class T, class... Arguments>
    void BindSingle() {
        BindSingle<T>(&Container::New<T, Arguments...>);
    }
    template <class T>
    void BindSingle(Maker<T> make) {
        Bind(KeyOf<T>(), std::move(make), Lifetime::Single);
    }
    // A new T for every request.
    template <class T, class... Arguments>
    void BindTransient() {
        Bind(KeyOf<T>(), &Container::New<T, Arguments...>, Lifetime::Transient);
    }
    // A value that is there already. With a Consumer, it is found only by asking for that consumer's.
    template <class T, class Consumer = void>
    void BindInstance(T value) {
        const auto instance = std::make_shared<T>(std::move(value));
        Bind(
            KeyOf<T, Consumer>(), [instance](Container&) { return instance; }, Lifetime::Single);
    }
    // Requests for the interface get the bound T.
    template <class Interface, class T>
    void BindInterface() {
        BindSingle<Interface>([](Container& container) { return container.Share<T>(); });
    }
    // The bound T is made, if need be, and ticked from the next frame on.
    template <class T>
    void BindTickable() {
        tickables.emplace_back([this]() -> Tickable& { return Resolve<T>(); });
    }

    template <class T>
    bool HasBinding() const {
        return bindings.contains(KeyOf<T>());
    }

    // The single instance. Throws InjectionError, also for a transient binding.
    template <class T, class Consumer = void>
    T& Resolve() {
        if constexpr (std::is_same_v<T, Container>) {
            return *this;
        } else {
            return *static_cast<T*>(ResolveSingle(KeyOf<T, Consumer>()));
        }
    }
    // The single instance, or a new one of a transient binding.
    template <class T>
    std::shared_ptr<T> Share() {
        return std::static_pointer_cast<T>(Provide(KeyOf<T>()));
    }

    // Calls the target's Construct, if it has one, with the single instances that it asks for.
    template <class T>
    void Inject(T& target) {
        if constexpr (requires { &T::Construct; }) CallConstruct(target, &T::Construct);
    }

    // Builds the template and injects its T before that wakes. Throws if it has no T.
    template <class T>
    T& Instantiate(const Template& recipe, Object& parent) {
        const WakeLater wakeLater;
        Object& made = engine::Instantiate(recipe, parent);
        try {
            T& behaviour = made.Get<T>();
            Inject(behaviour);
            return behaviour;
        } catch (...) {
            made.DestroyNow();
            throw;
        }
    }

private:
    enum class Lifetime { Single, Transient };
    // The bound type and its consumer.
    using Key = std::pair<std::type_index, std::type_index>;

    struct Binding {
        Maker<void> make;
        Lifetime lifetime;
        std::weak_ptr<void> instance;
        bool isBeingMade = false;
    };

    template <class T, class Consumer = void>
    static Key KeyOf() {
        return {typeid(T), typeid(Consumer)};
    }

    template <class T, class... Arguments>
    static std::shared_ptr<T> New(Container& container) {
        auto made = std::make_shared<T>(container.Resolve<Arguments>()...);
        container.Inject(*made);
        return made;
    }

    template <class T, class Base, class... Arguments>
    void CallConstruct(T& target, void (Base::*construct)(Arguments...)) {
        // The braces make the services in the order in which they are asked for.
        const std::tuple<Arguments...> arguments{Resolve<std::remove_cvref_t<Arguments>>()...};
        std::apply([&](auto&... each) { (target.*construct)(each...); }, arguments);
    }

    void Bind(Key key, Maker<void> make, Lifetime lifetime);
    Binding& BindingOf(Key key);
    std::shared_ptr<void> Provide(Key key);
    void* ResolveSingle(Key key);
    void Tick();

    std::map<Key, Binding> bindings;
    std::vector<std::shared_ptr<void>> singles;
    std::vector<std::function<Tickable&()>> tickables;
};

}  // namespace engine
