#include "engine/platform/data_folder_lock.h"

#include <filesystem>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/file_lock.h"

namespace engine {
namespace {

struct LockState {
    FileLock lock;
    // Take has succeeded, whether or not it found a lock to hold.
    bool isTaken = false;
    // Another process has the folder.
    bool isLost = false;
};

LockState& State() {
    return RunState<LockState>();
}

bool Lose() {
    State().isLost = true;
    Log::Notice(
        "Another copy of the program keeps its files in {}: this one saves nothing more there. Give each "
        "copy a folder of its own.",
        Application::DataFolder().string());
    return false;
}

}  // namespace

std::filesystem::path DataFolderLock::File() {
    const std::filesystem::path& folder = Application::DataFolder();
    return folder.empty() ? folder : folder / "lock";
}

void DataFolderLock::Take() {
    if (Application::DataFolder().empty()) return;
    LockState& state = State();
    state.lock = FileLock(File());
    state.isTaken = true;
}

bool DataFolderLock::MayWrite() {
    LockState& state = State();
    if (Application::DataFolder().empty() || state.isLost) return false;
    if (!state.isTaken) {
        try {
            Take();
        } catch (const FileLocked&) {
            return Lose();
        }
    }
    if (state.lock.Holds(File())) return true;
    // The lock file is missing, as when the folder was removed while the run went on, or it could not be made
    // when the run began. One that this run makes is held by no other process; one that is there already was
    // made by another, which may have saved here since.
    std::filesystem::create_directories(Application::DataFolder());
    try {
        state.lock = FileLock(File(), FileLock::Kind::NewFile);
        return true;
    } catch (const FileLocked&) {
        // Another copy, starting, locked the new file between its making and its locking here.
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::file_exists) throw;
    }
    return Lose();
}

bool DataFolderLock::MayWriteNow() {
    try {
        return MayWrite();
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace engine
