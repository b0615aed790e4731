#include "engine/platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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

[[noreturn]] void Fail(int number, const std::filesystem::path& file) {
    throw std::system_error(number, std::generic_category(), file.string());
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& file) {
    // Some network file systems grant an exclusive lock only on a file opened for writing.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
    if (descriptor < 0 && CannotBeWritten(errno)) {
        descriptor = open(file.c_str(), O_RDONLY | kOpenFlags);
        if (descriptor < 0 && errno == ENOENT) return;
    }
    if (descriptor < 0) Fail(errno, file);
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(std::exchange(descriptor, -1));
    if (error == EWOULDBLOCK) throw FileLocked(file.string() + " is locked by another process");
    Fail(error, file);
}

FileLock::~FileLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace engine
