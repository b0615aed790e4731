#include "engine/platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// A link in the file's place is not followed into locking, or making, another file.
constexpr int kOpenFlags = O_NOFOLLOW | O_CLOEXEC;

// Errors that say the file cannot be made or written here, not that another process could use it: the game
// runs on without saving, as it would on a read-only disk.
bool CannotBeWritten(int error) {
    return error == EROFS || error == EACCES || error == ENOSPC || error == EDQUOT;
}

[[noreturn]] void Fail(int number, const std::filesystem::path& path) {
    throw std::system_error(number, std::generic_category(), path.string());
}

// Some network file systems grant an exclusive lock only on a file opened for writing.
int OpenFlags(FileLock::Kind kind) {
    switch (kind) {
        case FileLock::Kind::File: return O_RDWR | O_CREAT | kOpenFlags;
        case FileLock::Kind::NewFile: return O_RDWR | O_CREAT | O_EXCL | kOpenFlags;
        case FileLock::Kind::Folder: return O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    }
    throw std::logic_error("unknown kind of lock");
}

// A folder's lock waits for its turn; a file's is refused at once.
int Lock(int descriptor, FileLock::Kind kind) {
    if (kind != FileLock::Kind::Folder) return flock(descriptor, LOCK_EX | LOCK_NB);
    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& path, Kind kind)
    : descriptor(open(path.c_str(), OpenFlags(kind), 0644)) {
    if (descriptor < 0 && kind == Kind::File && CannotBeWritten(errno)) {
        descriptor = open(path.c_str(), O_RDONLY | kOpenFlags);
        if (descriptor < 0 && errno == ENOENT) return;
    }
    if (descriptor < 0) Fail(errno, path);
    if (Lock(descriptor, kind) == 0) return;
    const int error = errno;
    close(std::exchange(descriptor, -1));
    if (error == EWOULDBLOCK) throw FileLocked(path.string() + " is locked by another process");
    Fail(error, path);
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

bool FileLock::Holds(const std::filesystem::path& path) const {
    if (descriptor < 0) return false;
    struct stat held {};
    struct stat there {};
    if (lstat(path.c_str(), &there) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        Fail(errno, path);
    }
    if (fstat(descriptor, &held) != 0) Fail(errno, path);
    return held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

}  // namespace engine
