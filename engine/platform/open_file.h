#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class OpenFolder;

// No file that the game keeps or ships comes near this size.
constexpr std::uintmax_t kLargestFileBytes = 16 << 20;

// A file, open for as long as this exists. Each operation that fails throws std::system_error naming the
// file.
class OpenFile {
public:
    enum class Mode {
        // An existing file, to read. A link is followed; a pipe in its place does not keep the open waiting.
        Read,
        // Made if missing, to write at its end and to read. A link in its place, symbolic or hard, is refused
        // rather than written through.
        Append,
        // Made anew, to write. An existing file, or a link, in its place is refused.
        Create,
    };

    OpenFile(const std::filesystem::path& path, Mode mode);
    // The file of that name in the folder, whatever has become of the folder's path since it was opened.
    OpenFile(const OpenFolder& folder, std::string_view name, Mode mode);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    const std::filesystem::path& Path() const { return path; }
    // Not a folder, a pipe or a device.
    bool IsPlain() const;
    std::uintmax_t Size() const;
    // At most that many bytes from the offset on, fewer where the file ends.
    std::string Read(std::uintmax_t offset, std::size_t most) const;
    void Write(std::string_view bytes) const;
    void Sync() const;

private:
    void Check(bool succeeded) const;

    std::filesystem::path path;
    int descriptor;
};

// Nothing if the file is not a plain file, or is larger than kLargestFileBytes: a file that size is damage,
// and reading it whole would run out of memory at every start. Throws std::system_error naming the file if it
// is missing or cannot be read: its rights, an I/O error.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& file);

// As ReadPlainFile, and nothing also where that throws.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
