#pragma once

#include "engine/core/event.h"
#include "engine/core/main_thread.h"

namespace framework {

// Reports reach the listeners in order, early in the next frame.
class Progress : public engine::Trackable {
public:
    Progress() = default;
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Report(float value) {
        mainThread.Post([this, value] { ProgressChanged.Raise(value); });
    }

    engine::Event<float> ProgressChanged;

private:
    engine::MainThreadQueue mainThread{*this};
};

}  // namespace framework
