#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/trackable.h"

namespace engine {

class NullRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullRef(const std::type_info& type);

// A weak reference: it owns nothing and reads as null once its target is gone. Using a null one throws.
// T may be incomplete where the Ref is only declared.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : handle(target.GetHandle()) {}
    Ref(T* target) : handle(target ? target->GetHandle() : Handle{}) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : handle(other.GetHandle()) {}

    Ref(const Ref& other) noexcept : handle(CopyScope::Redirect(other.handle)) {}
    Ref& operator=(const Ref&) = default;

    T* Get() const { return static_cast<T*>(Trackable::Find(handle)); }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowNullRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Trackable::Find(handle) != nullptr; }

    // Whether it was ever pointed at something, living or not.
    bool WasSet() const { return handle.generation != 0; }
    Handle GetHandle() const { return handle; }

    friend bool operator==(const Ref& first, const Ref& second) {
        return Trackable::Find(first.handle) == Trackable::Find(second.handle);
    }

private:
    Handle handle;
};

// The owner of a routine, a tween or an event handler.
using Owner = Ref<const Trackable>;

}  // namespace engine
