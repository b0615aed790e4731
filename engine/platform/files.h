#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// No file that the game keeps or ships comes near this size.
constexpr std::uintmax_t kLargestFileBytes = 16 << 20;

// A file, open for as long as this exists. Each operation that fails throws std::system_error naming the
// file.
class OpenFile {
public:
    enum class Mode {
        // An existing file, to read. A link is followed; a pipe in its place does not keep the open waiting.
        Read,
        // Made if missing, to write at its end and to read. A link in its place is refused, not followed.
        Append,
        // Made anew, to write. An existing file, or a link, in its place is refused.
        Create,
    };

    OpenFile(const std::filesystem::path& path, Mode mode);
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

// Nothing if the file is missing, cannot be read or is larger than kLargestFileBytes: a file that size is
// damage, and reading it whole would run out of memory at every start.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces a file so that a kill at any instant leaves the old or the new contents, never a mixture.
// Makes missing folders. A link at the file's place is replaced, not followed. Throws std::system_error and
// leaves the old file if it cannot.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Removes the temporaries that WriteFileAtomically left in the game's data folder, beside the preferences,
// their backup and the cache of remote values, in processes that were killed. Any other file is kept,
// whatever its name. For a folder that no other copy of the program writes in.
void RemoveLeftTemporaries(const std::filesystem::path& folder);

// The shipped data/ folder, found beside or above the program. Throws if there is none.
const std::filesystem::path& AssetFolder();

// Where a program of that name keeps a user's files: below $XDG_DATA_HOME or ~/.local/share, where ~ is
// $HOME or, without it, the account's home in the user database. A variable that holds a relative path counts
// as unset. Empty if the user has no home.
std::filesystem::path UserDataFolder(std::string_view programName);

}  // namespace engine
