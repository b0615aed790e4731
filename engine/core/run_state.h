#pragma once

#include <utility>

namespace engine {

namespace detail {

void AtEndOfRun(void (*cleanUp)());
// Runs the clean-ups, latest first.
void EndRun();

template <class T>
inline T* runState = nullptr;

}  // namespace detail

// The one T of this run: made on first use, and destroyed after the last object when the Application
// stops. All static state lives here, so that the next run starts with nothing left over.
template <class T>
T& RunState() {
    if (!detail::runState<T>) {
        detail::runState<T> = new T();
        detail::AtEndOfRun([] { delete std::exchange(detail::runState<T>, nullptr); });
    }
    return *detail::runState<T>;
}

}  // namespace engine
