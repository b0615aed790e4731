#pragma once

#include <functional>
#include <memory>

#include "engine/core/trackable.h"

namespace engine {

// Hands work to the main thread, which runs it early in the next frame unless the owner is gone by then.
// Make it on the main thread; Post may be called from any thread, even after the run has ended.
class MainThreadQueue {
public:
    explicit MainThreadQueue(const Trackable& owner);

    void Post(std::function<void()> work) const;

    // Called once a frame by the Application.
    static void RunPosted();

private:
    struct Shared;
    struct Holder;

    std::shared_ptr<Shared> shared;
    Handle owner;
};

}  // namespace engine
