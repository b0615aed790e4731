#pragma once

#include <cstdint>

#include "engine/core/trackable.h"

namespace engine {

// Makes the run's audio sources heard for as long as it exists. It opens the sound device when the first
// one plays, and stays silent if there is none.
class Speaker : public Trackable {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() override;

private:
    void PlayFrame();
    void OpenDevice();

    bool hasTriedToOpen = false;
    std::uint32_t device = 0;
};

}  // namespace engine
