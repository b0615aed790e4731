/*
 * Carries work to the main thread through a locked list that the run's Holder and the queues own
 * jointly, so Post still has a list after the Holder is gone. RunPosted takes the whole list under
 * the lock but runs it unlocked: work may post again, for the next call, without a deadlock.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/run_state.h"

namespace engine {

struct MainThreadQueue::Shared {
    std::mutex mutex;
    std::vector<std::pair<Handle, std::function<void()>>> posted;

    auto TakePosted() {
        const std::lock_guard lock(mutex);
        return std::exchange(posted, {});
    }
};

struct MainThreadQueue::Holder {
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();

    // Posted work may hold a queue of its own, which would keep the list alive.
    ~Holder() { shared->TakePosted(); }
};

MainThreadQueue::MainThreadQueue(const Trackable& owner)
    : shared(RunState<Holder>().shared), owner(owner.GetHandle()) {}

void MainThreadQueue::Post(std::function<void()> work) const {
    const std::lock_guard lock(shared->mutex);
    shared->posted.emplace_back(owner, std::move(work));
}

void MainThreadQueue::RunPosted() {
    for (const auto& [handle, work] : RunState<Holder>().shared->TakePosted()) {
        // Looked up just before each item, as earlier work may have destroyed the owner.
        if (const Trackable* owner = Trackable::Find(handle)) Guarded(owner, work);
    }
}

}  // namespace engine
