#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"

// The machinery below Routine and Task. Game code uses routine.h, task.h and waits.h instead.
namespace engine {

// What awaiting a routine or task throws if that one was stopped. Left uncaught, it is not logged.
class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("The operation was cancelled.") {}
};

namespace detail {

class Coroutine;

// How a routine, a task or a completion source ended, and who waits for that.
class Outcome {
public:
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    // Logs a failure that nobody has looked at.
    virtual ~Outcome();

    bool IsDone() const { return isDone; }
    // Resumes the waiters. Only the first call counts.
    void Settle(std::exception_ptr failure = nullptr);
    void AddWaiter(Coroutine& waiter);
    void RethrowFailure();

    Owner culprit;

private:
    bool isDone = false;
    bool wasObserved = false;
    std::exception_ptr error;
    std::vector<std::weak_ptr<Coroutine>> waiters;
};

// One suspended function and what it waits for. The run's scheduler owns it until it ends.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    Coroutine(std::coroutine_handle<> frame, const Owner& self, std::shared_ptr<Outcome> outcome);
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    // Runs up to the first wait. It ends early when `owner`, if set, or its own object is gone.
    void Start(const Owner& owner);
    void Resume();
    void Cancel();
    bool IsRunning() const { return !isEnded && !HasLostOwner(); }
    Outcome& GetOutcome() const { return *outcome; }

    void WaitFrames(int count);
    void WaitSeconds(float seconds, Clock clock);
    void WaitUntil(std::function<bool()> predicate);

    // Resumes every coroutine whose wait is over. Called once a frame.
    static void ResumeDue();
    static void CancelAll();

private:
    friend class PromiseBase;
    enum class Wait { Outcome, Frames, GameTime, RealTime, Condition };

    bool HasLostOwner() const { return (self.WasSet() && !self) || (owner.WasSet() && !owner); }
    bool IsDue(double gameTime, double realTime);
    void End(std::exception_ptr reason);

    std::coroutine_handle<> frame;
    Owner self;
    Owner owner;
    std::shared_ptr<Outcome> outcome;
    std::exception_ptr failure;
    bool isExecuting = false;
    bool isEnded = false;

    Wait wait = Wait::Outcome;
    std::uint64_t wakeFrame = 0;
    double wakeTime = 0;
    std::function<bool()> condition;
};

// A coroutine that is a member function of a Trackable, or takes one first, ends with it.
class PromiseBase {
public:
    PromiseBase() = default;
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Trackable*>) self = first;
    }

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { coroutine->failure = std::current_exception(); }

    Coroutine* coroutine = nullptr;

protected:
    Owner self;
};

}  // namespace detail
}  // namespace engine
