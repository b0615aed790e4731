#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class OpenFolder;

// Thrown when another process holds the lock.
struct FileLocked : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown where a file's lock finds no plain file of its own in its place. What stood there at the check is
// never opened.
struct NotALockFile : std::runtime_error {
    NotALockFile(const std::filesystem::path& path, std::string_view whatStands);
    // As WhatStands says it: "a pipe", "a device", ...
    std::string whatStands;
};

// An advisory lock on a file or a folder, for as long as this exists. The system lets go of it when the
// process ends, however it ends, so a kill never leaves a file locked.
class FileLock {
public:
    enum class Kind {
        // A file, made if missing, opened to read and write. Refused at once while another holds it.
        MadeIfMissing,
        // A file that the lock makes: one already in its place fails with EEXIST, so no other process has
        // held it before. Refused at once while another holds it.
        MadeByThisLock,
        // A file that is there already, opened to read alone, as on a disk that cannot be written. Refused at
        // once while another holds it.
        ExistingToRead,
        // An existing folder, which outlives the files that are replaced in it. Waits while another holds it.
        FolderInTurn,
    };

    // Holds nothing.
    FileLock() = default;
    // Throws FileLocked if another process holds a file, NotALockFile if something else stands in a file's
    // place, and std::system_error naming the path if it cannot be held: missing, or a lock that the system
    // refuses.
    explicit FileLock(const std::filesystem::path& path, Kind kind = Kind::MadeIfMissing);
    // As above, for the file of that name in the folder, whatever has become of the folder's path.
    FileLock(const OpenFolder& folder, std::string_view name, Kind kind);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

    // Whether what is at that path now is what this holds: false if this holds nothing, or if the path is
    // missing or names another file, as after its folder was removed and made again. Throws std::system_error
    // naming the path if that cannot be told.
    bool Holds(const std::filesystem::path& path) const;
    // As above, for the file of that name in the folder.
    bool Holds(const OpenFolder& folder, std::string_view name) const;

private:
    FileLock(int folder, const std::filesystem::path& at, const std::filesystem::path& shown, Kind kind);
    bool Holds(int folder, const std::filesystem::path& at, const std::filesystem::path& shown) const;

    int descriptor = -1;
};

}  // namespace engine
