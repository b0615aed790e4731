/*
 * Holds a descriptor of a folder and hands it to the system with bare names, so that the path
 * serves only to open the folder, to compare in IsAtItsPath and to name files in errors. A
 * descriptor of -1 marks an object that was moved from, which has nothing to close.
 */
#include "engine/platform/open_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& path) {
    // Naming the file allocates, which may set errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), path.string());
}

// The name as the system takes it, which needs an ending zero.
std::string Name(std::string_view name) {
    return std::string(name);
}

}  // namespace

OpenFolder::OpenFolder(const fs::path& path)
    : path(path), descriptor(open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0) Fail(path);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    // Assigning an object to itself would otherwise close the descriptor and go on holding its
    // number.
    if (this != &other) {
        if (descriptor >= 0) close(descriptor);
        path = std::move(other.path);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

OpenFolder::~OpenFolder() {
    if (descriptor >= 0) close(descriptor);
}

bool OpenFolder::IsAtItsPath() const {
    struct stat held {};
    struct stat there {};
    if (stat(path.empty() ? "." : path.c_str(), &there) != 0) return false;
    if (fstat(descriptor, &held) != 0) Fail(path);
    // An inode number is unique only within its device, so both must match. The open descriptor
    // keeps the inode from being reused, so a folder made anew at the path differs.
    return held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

bool OpenFolder::Status(std::string_view name, struct stat& status) const {
    if (fstatat(descriptor, Name(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
    // Only a missing name answers false; any other error throws, so that it is not taken for
    // absence.
    if (errno == ENOENT) return false;
    Fail(PathOf(name));
}

void OpenFolder::Rename(std::string_view from, std::string_view to) const {
    if (renameat(descriptor, Name(from).c_str(), descriptor, Name(to).c_str()) != 0) Fail(PathOf(from));
}

void OpenFolder::RemoveIfThere(std::string_view name) const noexcept {
    unlinkat(descriptor, Name(name).c_str(), 0);
}

std::vector<std::string> OpenFolder::Names() const {
    std::vector<std::string> names;
    // The listing closes the descriptor that it is given.
    const int listed = dup(descriptor);
    if (listed < 0) return names;
    DIR* const listing = fdopendir(listed);
    if (!listing) {
        close(listed);
        return names;
    }
    // The duplicate shares its read position with descriptor: without this, a second call would
    // start where the first one ended and find no names.
    rewinddir(listing);
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(listing);
    return names;
}

}  // namespace engine
