/*
 * Connects a coroutine to its handle, its owner and any routine that awaits it. The Routine owns
 * the coroutine until Start moves it out; handles only watch it weakly.
 */
#include "engine/core/routine.h"

#include <utility>

namespace engine {

RoutineHandle::RoutineHandle(const RoutineHandle& other) {
    if (!CopyScope::IsOpen()) coroutine = other.coroutine;
}

void RoutineHandle::Stop() const {
    if (const auto running = coroutine.lock()) running->Cancel();
}

bool RoutineHandle::IsRunning() const {
    const auto running = coroutine.lock();
    return running && running->IsRunning();
}

Routine Routine::promise_type::get_return_object() {
    auto made = std::make_shared<detail::Coroutine>(std::coroutine_handle<promise_type>::from_promise(*this),
                                                    self, std::make_shared<detail::Outcome>());
    // A raw pointer, since a shared one would make the coroutine keep itself alive.
    coroutine = made.get();
    return Routine(std::move(made));
}

Routine::~Routine() {
    if (coroutine) coroutine->Cancel();
}

RoutineHandle Routine::Start(const Trackable& owner) && {
    // Leaves this Routine empty, so its destructor does not cancel what starts here.
    const auto started = std::move(coroutine);
    started->Start(owner);
    return RoutineHandle(started);
}

bool Routine::RunFor(detail::Coroutine& waiter) {
    if (!waiter.IsRunning()) return true;
    coroutine->Start(nullptr);
    // The first stretch of the awaited routine may have stopped the waiter.
    if (!waiter.IsRunning()) {
        coroutine->Cancel();
        return true;
    }
    // It finished without waiting, so the waiter carries on at once.
    if (coroutine->GetOutcome().IsDone()) return false;
    coroutine->GetOutcome().AddWaiter(waiter);
    return true;
}

void Routine::await_resume() const {
    coroutine->GetOutcome().RethrowFailure();
}

}  // namespace engine
