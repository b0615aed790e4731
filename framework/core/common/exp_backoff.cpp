#include "framework/core/common/exp_backoff.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/core/common/pelko_log.h"

namespace framework {

void ExpBackoff::Init(std::string name, std::function<void()> callback, std::vector<float> delays) {
    Delays = delays.empty() ? std::vector<float>{1, 2, 5, 10, 25, 45, 60} : std::move(delays);
    Callback = std::move(callback);
    callbackName = std::move(name);
}

engine::Task<> ExpBackoff::Restart() {
    Log("CallBack Started.");
    const unsigned stopsBefore = stopCount;
    try {
        const float delay = Delays.at(attemptCount);
        const double end = engine::Time::Now() + delay;
        co_await engine::Until([&] { return stopCount != stopsBefore || engine::Time::Now() >= end; });
        if (stopCount != stopsBefore) co_return;
        Log(fmt::format("CallBack Invoked After {} Seconds.", delay));
        Callback();
    } catch (const std::exception&) {
        Log("CallBack Failed.");
    }
    attemptCount = std::min(attemptCount + 1, static_cast<int>(Delays.size()) - 1);
}

void ExpBackoff::Stop() {
    Log("CallBack Stopped.");
    attemptCount = 0;
    ++stopCount;
}

void ExpBackoff::Log(const std::string& message) const {
    PelkoLog::Log("ExponentialBackoff",
                  fmt::format("{} :: Name= {} Attempt= {}", message, callbackName, attemptCount));
}

}  // namespace framework
