#pragma once

#include <type_traits>

#include "engine/core/coroutine.h"

// What a Routine or a Task can co_await. A wait that suspends ends in a later frame at the earliest.
namespace engine {

class Seconds {
public:
    explicit Seconds(float seconds, Clock clock = Clock::Game) : seconds(seconds), clock(clock) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().coroutine->WaitSeconds(seconds, clock);
    }
    void await_resume() const {}

private:
    float seconds;
    Clock clock;
};

inline Seconds RealSeconds(float seconds) {
    return Seconds(seconds, Clock::Real);
}

class Frames {
public:
    explicit Frames(int count) : count(count) {}

    bool await_ready() const { return count <= 0; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().coroutine->WaitFrames(count);
    }
    void await_resume() const {}

private:
    int count;
};

inline Frames NextFrame() {
    return Frames(1);
}

// Goes straight on if the condition holds, and otherwise tests it once a frame.
template <class Condition>
class Until {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys such a capture twice inside co_await: capture this or references");

public:
    explicit Until(Condition condition) : condition(condition) {}

    bool await_ready() const { return condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().coroutine->WaitUntil(condition);
    }
    void await_resume() const {}

private:
    Condition condition;
};

}  // namespace engine
