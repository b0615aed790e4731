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
    // Throws FileLocked if another holds it. Holds nothing if the file cannot be made or opened, as on a
    // read-only disk, where nothing can be written either.
    explicit FileLock(const std::filesystem::path& file);
    FileLock(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

private:
    int descriptor = -1;
};

}  // namespace engine
