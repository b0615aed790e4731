/*
 * Runs suspended functions across frames. Start enters a coroutine in the run's Scheduler list and
 * resumes it up to its first wait, where a Wait method notes what will wake it. ResumeDue resumes
 * the due ones and drops the ended ones, while a coroutine that awaits an Outcome is resumed by
 * that outcome's Settle. Finishing, failing and Cancel all settle the coroutine's own outcome;
 * CancelAll ends coroutines without settling them.
 */
#include "engine/core/coroutine.h"

#include <utility>

#include "engine/core/guard.h"
#include "engine/core/run_state.h"

namespace engine::detail {
namespace {

// Frame times are floats, so their sum can fall just short of a wait that they should meet.
constexpr double kTimeTolerance = 1e-4;

struct Scheduler {
    std::vector<std::shared_ptr<Coroutine>> coroutines;
};

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

Outcome::~Outcome() {
    if (error && !wasObserved && !IsCancellation(error)) LogFailure(culprit, error);
}

void Outcome::Settle(std::exception_ptr failure) {
    if (isDone) return;
    isDone = true;
    error = std::move(failure);
    // The list is detached before the loop because a resumed waiter runs arbitrary code that may
    // reach this outcome again. The pointers are weak, so a waiter freed in the meantime is
    // skipped.
    for (const auto& waiter : std::exchange(waiters, {})) {
        if (const auto coroutine = waiter.lock()) coroutine->Resume();
    }
}

void Outcome::AddWaiter(Coroutine& waiter) {
    waiters.push_back(waiter.weak_from_this());
}

void Outcome::RethrowFailure() {
    wasObserved = true;
    if (error) std::rethrow_exception(error);
}

Coroutine::Coroutine(std::coroutine_handle<> frame, const Owner& self, std::shared_ptr<Outcome> outcome)
    : frame(frame), self(self), outcome(std::move(outcome)) {
    this->outcome->culprit = self;
}

Coroutine::~Coroutine() {
    if (frame) frame.destroy();
}

void Coroutine::Start(const Owner& newOwner) {
    owner = newOwner;
    // A coroutine tied to an object of its own keeps that object as the culprit; the new owner is
    // named only when there is none.
    if (!self.WasSet()) outcome->culprit = owner;
    RunState<Scheduler>().coroutines.push_back(shared_from_this());
    Resume();
}

void Coroutine::Resume() {
    if (isEnded) return;
    if (HasLostOwner()) return Cancel();
    // The body may drop the last other reference to this coroutine, whose members are still used
    // after the frame returns.
    const auto keepAlive = shared_from_this();
    // The default for a suspension that calls no Wait method: the sweep then leaves the coroutine
    // alone until an outcome resumes it.
    wait = Wait::Outcome;
    isExecuting = true;
    frame.resume();
    isExecuting = false;
    if (frame.done()) {
        isEnded = true;
        outcome->Settle(failure);
    }
}

void Coroutine::Cancel() {
    if (!isEnded) End(std::make_exception_ptr(CancelledError()));
}

void Coroutine::End(std::exception_ptr reason) {
    const auto keepAlive = shared_from_this();
    isEnded = true;
    // One that stops itself runs on to its next wait, and is freed with the scheduler's next sweep.
    if (!isExecuting) std::exchange(frame, nullptr).destroy();
    outcome->Settle(std::move(reason));
}

void Coroutine::WaitFrames(int count) {
    wait = Wait::Frames;
    wakeFrame = Time::FrameCount() + static_cast<std::uint64_t>(count);
}

void Coroutine::WaitSeconds(float seconds, Clock clock) {
    // Sets the earliest frame, so that even a wait of 0 seconds lasts until the next one. It also
    // sets the kind of wait, which is why the real kind is assigned afterwards.
    WaitFrames(1);
    wait = clock == Clock::Game ? Wait::GameTime : Wait::RealTime;
    wakeTime = Time::Now(clock) + seconds - kTimeTolerance;
}

void Coroutine::WaitUntil(std::function<bool()> predicate) {
    WaitFrames(1);
    wait = Wait::Condition;
    condition = std::move(predicate);
}

// Expects the caller to have checked wakeFrame, which is all that a wait for frames needs. A
// condition that throws ends the coroutine with that exception as its failure.
bool Coroutine::IsDue(double gameTime, double realTime) {
    switch (wait) {
        case Wait::Outcome: return false;
        case Wait::Frames: return true;
        case Wait::GameTime: return gameTime >= wakeTime;
        case Wait::RealTime: return realTime >= wakeTime;
        case Wait::Condition: break;
    }
    try {
        return condition();
    } catch (...) {
        End(std::current_exception());
        return false;
    }
}

void Coroutine::ResumeDue() {
    auto& coroutines = RunState<Scheduler>().coroutines;
    const std::uint64_t frameNow = Time::FrameCount();
    const double gameTime = Time::Now(Clock::Game);
    const double realTime = Time::Now(Clock::Real);

    // By index: resuming one may start others.
    for (std::size_t index = 0; index < coroutines.size(); ++index) {
        // The reference is to the coroutine itself, not to the list's slot, so it holds when a
        // resumed body starts others and the vector grows.
        Coroutine& coroutine = *coroutines[index];
        if (coroutine.isEnded) continue;
        if (coroutine.HasLostOwner()) {
            coroutine.Cancel();
        } else if (frameNow >= coroutine.wakeFrame && coroutine.IsDue(gameTime, realTime)) {
            coroutine.Resume();
        }
    }

    // Freeing a frame runs destructors, which may start or stop others: finish the list first.
    std::vector<std::shared_ptr<Coroutine>> ended;
    std::erase_if(coroutines, [&ended](const auto& coroutine) {
        if (coroutine->isEnded) ended.push_back(coroutine);
        return coroutine->isEnded;
    });
}

void Coroutine::CancelAll() {
    // All are marked as ended before the first frame is destroyed, so a destructor in one frame
    // that resumes or cancels another finds nothing to do.
    const auto all = std::exchange(RunState<Scheduler>().coroutines, {});
    // Nobody is resumed to hear of it: the run is over.
    for (const auto& coroutine : all) coroutine->isEnded = true;
    for (const auto& coroutine : all) {
        if (coroutine->frame) std::exchange(coroutine->frame, nullptr).destroy();
    }
}

}  // namespace engine::detail
