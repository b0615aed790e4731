#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file so that a kill at any instant leaves the old or the new contents, never a mixture.
// Makes missing folders. A link at the file's place is replaced, not followed. Throws std::system_error and
// leaves the old file if it cannot, or if the contents are larger than any file is read (kLargestFileBytes).
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Removes the temporaries that WriteFileAtomically left beside the file in processes that were killed. For a
// file that no other copy of the program writes, before this process first writes it: a temporary that bears
// this process's own number is then one that a killed run left, as in a container, where every start gets
// the same number. Any other file is kept, whatever its name.
void RemoveTemporariesLeftBeside(const std::filesystem::path& file);

}  // namespace engine
