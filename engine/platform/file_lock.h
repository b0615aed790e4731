#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Thrown when another process holds the lock.
struct FileLocked : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An advisory lock on a file or a folder, for as long as this exists. The system lets go of it when the
// process ends, however it ends, so a kill never leaves a file locked.
class FileLock {
public:
    enum class Kind {
        // A file, made if missing. Holds nothing where the folder cannot be written and the file is missing,
        // as on a read-only or full disk, where nothing can be saved either.
        File,
        // A file that the lock makes: one already in its place fails with EEXIST, so no other process has
        // held it before.
        NewFile,
        // An existing folder, which outlives the files that are replaced in it. Waits while another holds it.
        Folder,
    };

    // Holds nothing.
    FileLock() = default;
    // Throws FileLocked if another process holds a file, and std::system_error naming the path if it cannot
    // be held: a link or a folder in a file's place, or a lock that the system refuses.
    explicit FileLock(const std::filesystem::path& path, Kind kind = Kind::File);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

    // Whether what is at that path now is what this holds: false if this holds nothing, or if the path is
    // missing or names another file, as after its folder was removed and made again. Throws std::system_error
    // naming the path if that cannot be told.
    bool Holds(const std::filesystem::path& path) const;

private:
    int descriptor = -1;
};

}  // namespace engine
