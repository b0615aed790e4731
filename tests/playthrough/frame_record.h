#pragma once

#include <filesystem>
#include <fstream>

namespace playtest {

// Writes what a player meets in every frame, one JSON line a frame: the shell's state and the fields that its
// next press depends on, the open level and a digest of what it shows, the result and offer buttons' poses,
// the controls that a finger would work, each visible text and the stored values. Two runs that record the
// same lines looked and paid the same, which lets a change to the shell's insides show that nothing a player
// meets has moved.
class FrameRecord {
public:
    // Appends to the file, after a line that marks a new run.
    explicit FrameRecord(const std::filesystem::path& file);

    void WriteFrame();

private:
    std::ofstream out;
    long frame = 0;
};

}  // namespace playtest
