#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A folder, open for as long as this exists. What is done through it is done in this folder, even once its
// path names another: a file made in a folder that has been removed fails, rather than land in one made since
// at the same path. Each operation that fails throws std::system_error naming the file.
class OpenFolder {
public:
    // An empty path is the working folder.
    explicit OpenFolder(const std::filesystem::path& path);
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path PathOf(std::string_view name) const { return path / name; }
    int Descriptor() const { return descriptor; }

    // Whether the folder at its path is still this one: false once it was removed or moved away.
    bool IsAtItsPath() const;
    // What is at that name, without following a link. False if nothing is.
    bool Status(std::string_view name, struct stat& status) const;
    // Moves a file within the folder, in the place of any file of the other name.
    void Rename(std::string_view from, std::string_view to) const;
    // Removes a file, if it is there and is not a folder. Never throws.
    void RemoveIfThere(std::string_view name) const noexcept;
    // The names in the folder. Empty where it cannot be read.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path;
    int descriptor = -1;
};

}  // namespace engine
