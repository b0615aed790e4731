#pragma once

#include <filesystem>

namespace engine {

// The lock on the run's data folder, which lets one process at a time keep its files there: two would each
// save over what the other had saved. It is let go when the run ends, after its last save.
namespace DataFolderLock {

// The lock file, "lock" in the run's data folder. Empty for a run without one.
std::filesystem::path File();

// Takes the lock, before the run reads anything in the folder. Throws FileLocked if another process holds it,
// and std::system_error naming the lock file if it cannot be held: a link or a folder in its place, or a lock
// that the system refuses. Holds nothing where the lock file is missing and cannot be made, as on a read-only
// or full disk; the first write that can succeed then takes it.
void Take();

// Asked before each write in the data folder. True while the run holds the lock and the lock file at the
// folder's path is still the one held. Where it holds none, as after the folder was removed while the run
// went on, it takes the lock on a lock file that it makes, and throws std::system_error if that cannot be
// made: a write there would fail too. False for good, after one notice, once another process has the folder:
// the lock file in its place was made by another, which may have saved there. False for a run without a data
// folder.
bool MayWrite();

// As MayWrite, but false where the lock cannot be held now, as on a full or read-only disk, instead of
// throwing: for what a run may leave undone, such as the tidying and repairs that loading does in the folder.
bool MayWriteNow();

}  // namespace DataFolderLock
}  // namespace engine
