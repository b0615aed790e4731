#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/core/waits.h"

namespace engine {

class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

namespace detail {

template <class T>
struct Result : Outcome {
    std::optional<T> value;
};
template <>
struct Result<void> : Outcome {};

template <class T>
struct ResultPromise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { result->value = std::move(value); }

    Result<T>* result = nullptr;
};
template <>
struct ResultPromise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}

    Result<void>* result = nullptr;
};

}  // namespace detail

// Work with a result. It starts when called and runs on whether or not anybody keeps or awaits it;
// awaiting it gives the result or rethrows the failure, and a failure that nobody awaits is logged.
// As a member function of a Trackable it is cancelled when that is gone. Take parameters by value.
template <class T = void>
class Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        using detail::ResultPromise<T>::ResultPromise;

        // Starting from a suspension lets the scheduler see the first stretch like every later one.
        struct StartAtOnce : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> frame) const {
                std::exchange(frame.promise().unstarted, nullptr)->Start(nullptr);
            }
        };

        Task get_return_object() {
            auto made = std::make_shared<detail::Result<T>>();
            unstarted = std::make_shared<detail::Coroutine>(
                std::coroutine_handle<promise_type>::from_promise(*this), this->self, made);
            this->coroutine = unstarted.get();
            this->result = made.get();
            return Task(std::move(made));
        }
        StartAtOnce initial_suspend() { return {}; }

        std::shared_ptr<detail::Coroutine> unstarted;
    };

    explicit Task(std::shared_ptr<detail::Result<T>> result) : result(std::move(result)) {}

    bool IsDone() const { return result->IsDone(); }
    // The result of a task that is done; rethrows its failure.
    T Get() const {
        if (!IsDone()) throw std::logic_error("The task is not done: await it, or test IsDone first.");
        result->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return *result->value;
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        result->AddWaiter(*waiter.promise().coroutine);
    }
    T await_resume() const { return Get(); }

private:
    std::shared_ptr<detail::Result<T>> result;
};

// A task that a callback completes. Copies share the one result; only the first completion counts,
// and it resumes the waiters at once.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(result); }
    bool IsDone() const { return result->IsDone(); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (IsDone()) return;
        const auto keepAlive = result;
        if constexpr (!std::is_void_v<T>) keepAlive->value.emplace(std::forward<Value>(value)...);
        keepAlive->Settle();
    }

    template <class Exception>
    void Fail(Exception exception) const {
        const auto keepAlive = result;
        keepAlive->Settle(std::make_exception_ptr(std::move(exception)));
    }

private:
    std::shared_ptr<detail::Result<T>> result = std::make_shared<detail::Result<T>>();
};

// The work's result, or a TimeoutError once the time is up. The work itself goes on.
template <class T>
Task<T> WithTimeLimit(Task<T> work, float seconds, Clock clock = Clock::Real) {
    const double deadline = Time::Now(clock) + seconds;
    while (!work.IsDone() && Time::Now(clock) < deadline) co_await NextFrame();
    if (!work.IsDone()) throw TimeoutError();
    co_return work.Get();
}

}  // namespace engine
