#include "engine/platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/platform/file_notices.h"
#include "engine/platform/open_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A link in the file's place is not followed into locking, or making, another file. A pipe that takes the
// place of the file between its check and its opening does not keep the open waiting.
constexpr int kFileOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

[[noreturn]] void Fail(int number, const fs::path& path) {
    throw std::system_error(number, std::generic_category(), path.string());
}

bool IsFile(FileLock::Kind kind) {
    return kind != FileLock::Kind::FolderInTurn;
}

// Some network file systems grant an exclusive lock only on a file opened for writing.
int OpenFlags(FileLock::Kind kind) {
    switch (kind) {
        case FileLock::Kind::MadeIfMissing: return O_RDWR | O_CREAT | kFileOpenFlags;
        case FileLock::Kind::MadeByThisLock: return O_RDWR | O_CREAT | O_EXCL | kFileOpenFlags;
        case FileLock::Kind::ExistingToRead: return O_RDONLY | kFileOpenFlags;
        case FileLock::Kind::FolderInTurn: return O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    }
    throw std::logic_error("unknown kind of lock");
}

// A folder's lock waits for its turn; a file's is refused at once.
int Lock(int descriptor, FileLock::Kind kind) {
    if (IsFile(kind)) return flock(descriptor, LOCK_EX | LOCK_NB);
    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Refuses what stands in a file's place, if it is not a plain file of its own, before it is opened: opening
// a device may do what the device does.
void RequirePlainFileOrNothing(int folder, const fs::path& at, const fs::path& shown) {
    struct stat status {};
    if (fstatat(folder, at.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (const std::string_view whatStands = WhatStands(status); !whatStands.empty())
        throw NotALockFile(shown, whatStands);
}

}  // namespace

NotALockFile::NotALockFile(const fs::path& path, std::string_view whatStands)
    : std::runtime_error(path.string() + " is " + std::string(whatStands)), whatStands(whatStands) {}

FileLock::FileLock(const fs::path& path, Kind kind) : FileLock(AT_FDCWD, path, path, kind) {}

FileLock::FileLock(const OpenFolder& folder, std::string_view name, Kind kind)
    : FileLock(folder.Descriptor(), name, folder.PathOf(name), kind) {}

FileLock::FileLock(int folder, const fs::path& at, const fs::path& shown, Kind kind) {
    // A lock that makes its file finds nothing in its place, or fails without opening it.
    if (IsFile(kind) && kind != Kind::MadeByThisLock) RequirePlainFileOrNothing(folder, at, shown);
    descriptor = openat(folder, at.c_str(), OpenFlags(kind), 0644);
    if (descriptor < 0) Fail(errno, shown);
    if (IsFile(kind)) {
        // What was checked may have been replaced before the open.
        struct stat status {};
        const std::string_view whatStands = fstat(descriptor, &status) == 0 ? WhatStands(status) : "";
        if (!whatStands.empty()) {
            close(std::exchange(descriptor, -1));
            throw NotALockFile(shown, whatStands);
        }
    }
    if (Lock(descriptor, kind) == 0) return;
    const int error = errno;
    close(std::exchange(descriptor, -1));
    if (error == EWOULDBLOCK) throw FileLocked(shown.string() + " is locked by another process");
    Fail(error, shown);
}

FileLock::FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (descriptor >= 0) close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (descriptor >= 0) close(descriptor);
}

bool FileLock::Holds(const fs::path& path) const {
    return Holds(AT_FDCWD, path, path);
}

bool FileLock::Holds(const OpenFolder& folder, std::string_view name) const {
    return Holds(folder.Descriptor(), name, folder.PathOf(name));
}

bool FileLock::Holds(int folder, const fs::path& at, const fs::path& shown) const {
    if (descriptor < 0) return false;
    struct stat held {};
    struct stat there {};
    if (fstatat(folder, at.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        Fail(errno, shown);
    }
    if (fstat(descriptor, &held) != 0) Fail(errno, shown);
    return held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

}  // namespace engine
