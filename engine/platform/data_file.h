#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class OpenFolder;

// A file of the run's data folder, and the one way to write it. Each write holds the folder's lock first, and
// goes into the folder that the lock was taken in, so that a copy that has lost its folder never writes into
// one made since at the same path. Before its first write, it removes every temporary beside the file: while
// this run holds the lock, no other process writes there, so each is a dead run's. A failure costs one
// notice, with its cause and its remedy, until a write succeeds again.
class DataFile {
public:
    enum class Outcome {
        // Written, or for HoldLock, held.
        Done,
        // The run has no data folder, or another copy has it: nothing was tried.
        NotOurs,
        // After the notice.
        Failed,
    };

    // The file of that name in the run's data folder. The loss ends the notice of a failure, saying what it
    // costs the player: "progress cannot be saved".
    DataFile(std::string_view name, std::string_view loss);

    // Empty for a run without a data folder.
    const std::filesystem::path& Path() const { return path; }

    // Holds the folder's lock for a write of this file, as each write does, and sweeps the temporaries beside
    // it: for what must be done in the folder before the write, as moving a damaged copy aside.
    Outcome HoldLock();

    // Replaces the file whole, so that a kill at any instant leaves the old or the new contents.
    Outcome Replace(std::string_view contents);

    // Adds the lines at the file's end, made if missing, on a line of their own after a line that a kill or a
    // full disk cut short. A file that would grow past the rotation size first takes the older name, in the
    // place of the file there; while it cannot, nothing is added.
    Outcome AppendLines(std::string_view lines, std::uintmax_t rotationSize, std::string_view olderName);

private:
    // Holds the lock and answers the folder to write in, swept of the temporaries before the first write.
    // Null where the run may not write there.
    const OpenFolder* HoldSweptFolder();
    // What stands at the file's place, as WhatStands says it: empty for a plain file of its own, or nothing.
    std::string_view WhatIsThere(const OpenFolder& folder) const;
    std::string CannotBeWritten(const std::error_code& failure) const;
    std::string InTheWayOfWriting(std::string_view whatStands) const;
    Outcome Fail(const std::string& notice);
    Outcome Succeed();

    std::string name;
    std::string loss;
    std::filesystem::path path;
    bool isSwept = false;
    bool hasWarned = false;
};

// Moves a file of the run's data folder to another name there, in the folder that the lock was taken in: for
// the repairs that the run makes while it holds the lock. Moves nothing, and sets the error, where it cannot,
// or where the run does not hold the lock.
void MoveInDataFolder(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::error_code& error);

}  // namespace engine
