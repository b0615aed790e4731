#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class OpenFolder;

// Replaces a file so that a kill at any instant leaves the old or the new contents, never a mixture.
// Makes missing folders. A link at the file's place is replaced, not followed. Throws std::system_error and
// leaves the old file if it cannot, or if the contents are larger than any file is read (kLargestFileBytes).
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// As above, for the file of that name in the folder, whatever has become of the folder's path.
void WriteFileAtomically(const OpenFolder& folder, std::string_view name, std::string_view contents);

// Removes the temporaries that WriteFileAtomically left beside the file in processes that were killed. For a
// file that no other copy of the program writes, before this process first writes it: a temporary that bears
// this process's own number is then one that a killed run left, as in a container, where every start gets
// the same number. Any other file is kept, whatever its name.
void RemoveTemporariesLeftBeside(const std::filesystem::path& file);

// Removes every temporary that WriteFileAtomically left beside the file of that name in the folder, whichever
// process wrote it. For a folder that only this process writes in, before it first writes the file: every
// temporary there is then a dead run's, even one whose number a live process has now.
void RemoveAllTemporariesBeside(const OpenFolder& folder, std::string_view name);

}  // namespace engine
