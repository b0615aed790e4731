/*
 * Makes a uniquely named folder under the system's temporary one, and writes and reads files in it
 * by name.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/platform/open_file.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelko-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make the folder " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& name, std::string_view text) const {
    std::ofstream(path / name, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::string& name) const {
    return engine::ReadFile(path / name).value_or("");
}
