#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A new, empty folder that is removed with everything in it when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& name, std::string_view text) const;
    // Empty if there is no such file.
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path;
};
