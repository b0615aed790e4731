#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace framework {

// A retry timer whose waits, in game time, grow with each attempt.
class ExpBackoff : public engine::Trackable {
public:
    // `name` is what the log calls the callback. Without delays: 1, 2, 5, 10, 25, 45 and 60 seconds.
    void Init(std::string name, std::function<void()> callback, std::vector<float> delays = {});
    // Waits and then runs the callback, whose failure is only logged. Restarts do not cancel each other.
    engine::Task<> Restart();
    // Ends every wait without its callback. The next one is the shortest again.
    void Stop();

    std::vector<float> Delays;
    std::function<void()> Callback;

private:
    void Log(const std::string& message) const;

    std::string callbackName;
    int attemptCount = 0;
    // A wait ends when this changes.
    unsigned stopCount = 0;
};

}  // namespace framework
