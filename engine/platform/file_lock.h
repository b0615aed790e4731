#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Thrown when another process holds the lock.
struct FileLocked : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An advisory lock on a file, made if missing, for as long as this exists. The system lets go of it when the
// process ends, however it ends, so a kill never leaves a file locked.
class FileLock {
public:
    // Holds nothing.
    FileLock() = default;
    // Throws FileLocked if another holds it, and std::system_error naming the file if it cannot be held: a
    // link or a folder in its place, or a lock that the system refuses. Holds nothing where the folder cannot
    // be written and the file is missing, as on a read-only or full disk, where nothing can be saved either.
    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int descriptor = -1;
};

}  // namespace engine
