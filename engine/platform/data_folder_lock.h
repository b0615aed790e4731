#pragma once

#include <filesystem>

namespace engine {

class OpenFolder;

// The lock on the run's data folder, which lets one process at a time keep its files there: two would each
// save over what the other had saved. It is let go when the run ends, after its last save.
namespace DataFolderLock {

// The lock file, "lock" in the run's data folder. Empty for a run without one.
std::filesystem::path File();

// Takes the lock, before the run reads anything in the folder. Throws FileLocked if another process holds it,
// NotALockFile if something other than a plain file of its own stands at the lock's path, and
// std::system_error naming the lock file if it cannot be held: a lock that the system refuses. Holds nothing
// where the lock file is missing and cannot be made, as on a read-only or full disk, where nothing can be
// saved either; the first write that can succeed then takes it.
void Take();

// Holds the lock for a write in the data folder, and answers the folder to write in: the one that the lock
// was taken in, valid until the next call. Where the run holds no lock, as after the folder was removed while
// the run went on, this makes the folder and a lock file in it, and throws std::system_error if that cannot
// be done: a write there would fail too. Nothing for good, after one notice, once another process has the
// folder or something other than a lock file stands in the lock's place. Nothing for a run without a data
// folder.
const OpenFolder* Hold();

// As Hold, but nothing where the lock cannot be held now, as on a full or read-only disk, instead of
// throwing: for what a run may leave undone, such as the tidying and repairs that loading does in the folder.
const OpenFolder* HoldIfCan();

}  // namespace DataFolderLock
}  // namespace engine
