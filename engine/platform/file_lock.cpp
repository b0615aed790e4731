#include "engine/platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

FileLock::FileLock(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Read-only suffices for the lock, and a link in the file's place is not followed into making another.
    descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const bool isHeldElsewhere = errno == EWOULDBLOCK;
    close(std::exchange(descriptor, -1));
    if (isHeldElsewhere) throw FileLocked(file.string() + " is locked by another process");
}

FileLock::FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileLock::~FileLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace engine
