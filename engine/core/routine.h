#pragma once

#include <memory>

#include "engine/core/coroutine.h"
#include "engine/core/waits.h"

namespace engine {

// Stops a started routine. Stopping a finished or unset one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Coroutine> coroutine) : coroutine(std::move(coroutine)) {}
    // The copy of an object must not be able to stop the original's routines.
    RoutineHandle(const RoutineHandle& other);
    RoutineHandle& operator=(const RoutineHandle&) = default;

    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<detail::Coroutine> coroutine;
};

// A timed routine. It does nothing until it is given to Behaviour::StartRoutine or awaited by another.
// Write routines as member functions, never as lambdas, and take their parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        using PromiseBase::PromiseBase;

        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
    };

    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = delete;
    // An awaited routine ends with the one that awaits it.
    ~Routine();

    // Runs up to the first wait; the routine ends with `owner`. For owners that are not behaviours.
    RoutineHandle Start(const Trackable& owner) &&;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return RunFor(*waiter.promise().coroutine);
    }
    void await_resume() const;

private:
    explicit Routine(std::shared_ptr<detail::Coroutine> coroutine) : coroutine(std::move(coroutine)) {}
    // Answers whether the waiter has to wait.
    bool RunFor(detail::Coroutine& waiter);

    std::shared_ptr<detail::Coroutine> coroutine;
};

}  // namespace engine
