#include "engine/platform/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/platform/open_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunkBytes = 1 << 16;

int OpenFlags(OpenFile::Mode mode) {
    switch (mode) {
        case OpenFile::Mode::Read: return O_RDONLY | O_NONBLOCK | O_NOCTTY;
        case OpenFile::Mode::Append: return O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW;
        case OpenFile::Mode::Create: return O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    }
    throw std::logic_error("unknown open mode");
}

// The file's descriptor, or -1 with errno set. A file with another name elsewhere is refused for writing in
// place, like a symbolic link, as writing it would change that other file too. The open itself never fails
// with EMLINK, so the error says only this.
int Open(int folder, const fs::path& path, OpenFile::Mode mode) {
    const int descriptor = openat(folder, path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0644);
    if (descriptor < 0 || mode != OpenFile::Mode::Append) return descriptor;
    struct stat status {};
    const int error = fstat(descriptor, &status) != 0 ? errno : status.st_nlink > 1 ? EMLINK : 0;
    if (error == 0) return descriptor;
    close(descriptor);
    errno = error;
    return -1;
}

}  // namespace

OpenFile::OpenFile(const fs::path& path, Mode mode) : path(path), descriptor(Open(AT_FDCWD, path, mode)) {
    Check(descriptor >= 0);
}

OpenFile::OpenFile(const OpenFolder& folder, std::string_view name, Mode mode)
    : path(folder.PathOf(name)), descriptor(Open(folder.Descriptor(), name, mode)) {
    Check(descriptor >= 0);
}

OpenFile::~OpenFile() {
    close(descriptor);
}

bool OpenFile::IsPlain() const {
    struct stat status {};
    Check(fstat(descriptor, &status) == 0);
    return S_ISREG(status.st_mode);
}

std::uintmax_t OpenFile::Size() const {
    struct stat status {};
    Check(fstat(descriptor, &status) == 0);
    return static_cast<std::uintmax_t>(status.st_size);
}

std::string OpenFile::Read(std::uintmax_t offset, std::size_t most) const {
    std::string bytes;
    while (bytes.size() < most) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(kReadChunkBytes, most - had));
        const ssize_t read =
            pread(descriptor, bytes.data() + had, bytes.size() - had, static_cast<off_t>(offset + had));
        Check(read >= 0 || errno == EINTR);
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        if (read == 0) break;
    }
    return bytes;
}

void OpenFile::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        Check(written >= 0 || errno == EINTR);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OpenFile::Sync() const {
    Check(fsync(descriptor) == 0);
}

void OpenFile::Check(bool succeeded) const {
    if (succeeded) return;
    // Naming the file allocates, which may set errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), path.string());
}

std::optional<std::string> ReadPlainFile(const fs::path& file) {
    // What is no plain file is not opened, as opening a device may do what the device does. The open reports
    // what cannot be told here.
    struct stat status {};
    if (stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return std::nullopt;
    const OpenFile input(file, OpenFile::Mode::Read);
    if (!input.IsPlain() || input.Size() > kLargestFileBytes) return std::nullopt;
    // The size said is not always the size read: the file may grow, and some of the system's own files say
    // nothing of theirs. One byte past the limit shows either.
    std::string contents = input.Read(0, kLargestFileBytes + 1);
    if (contents.size() > kLargestFileBytes) return std::nullopt;
    return contents;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    try {
        return ReadPlainFile(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

}  // namespace engine
