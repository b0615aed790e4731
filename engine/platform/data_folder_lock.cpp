#include "engine/platform/data_folder_lock.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/file_lock.h"
#include "engine/platform/file_notices.h"
#include "engine/platform/open_file.h"
#include "engine/platform/open_folder.h"

namespace engine {
namespace {

constexpr std::string_view kLockName = "lock";

struct LockState {
    // The folder that the lock was taken in, which every write goes through.
    std::optional<OpenFolder> folder;
    FileLock lock;
    // Take has succeeded, whether or not it found a lock to hold.
    bool isTaken = false;
    // Another process, or something that is no lock, has the folder.
    bool isLost = false;
};

LockState& State() {
    return RunState<LockState>();
}

// Errors that say the file cannot be made or written here, not that another process could use it: the game
// runs on without saving, as it would on a read-only disk.
bool CannotBeWritten(const std::error_code& error) {
    return error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
           error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

// The lock on the file in place, or on none where none can be made, as on a read-only or full disk.
FileLock LockAtStart(const OpenFolder& folder) {
    try {
        return {folder, kLockName, FileLock::Kind::MadeIfMissing};
    } catch (const std::system_error& error) {
        if (!CannotBeWritten(error.code())) throw;
    }
    try {
        return {folder, kLockName, FileLock::Kind::ExistingToRead};
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) throw;
    }
    return {};
}

const OpenFolder* Lose(const std::string& notice) {
    State().isLost = true;
    Log::Notice("{}", notice);
    return nullptr;
}

std::string SomethingElseInItsPlace(const std::string& file, std::string_view whatStands) {
    return fmt::format(
        "{} is {}, where the lock belongs: this copy saves nothing more in {}. Remove it, then start again.",
        file, whatStands, Application::DataFolder().string());
}

// For a lock file that another process made: says what stands there, which is no other copy's lock when it is
// not a plain file of its own or cannot be read.
const OpenFolder* LoseTo(const OpenFolder& folder) {
    const std::string file = folder.PathOf(kLockName).string();
    struct stat status {};
    if (folder.Status(kLockName, status)) {
        if (const std::string_view whatStands = WhatStands(status); !whatStands.empty())
            return Lose(SomethingElseInItsPlace(file, whatStands));
    }
    try {
        const OpenFile probe(folder, kLockName, OpenFile::Mode::Read);
    } catch (const std::system_error& error) {
        return Lose(
            fmt::format("The lock {} cannot be read ({}): this copy saves nothing more in {}. To mend "
                        "it, {}, then start again.",
                        file, error.code().message(), Application::DataFolder().string(),
                        RemedyFor(error.code(), Access::Read)));
    }
    return Lose(fmt::format(
        "Another copy of the program keeps its files in {}: this one saves nothing more there. Give each "
        "copy a folder of its own.",
        Application::DataFolder().string()));
}

}  // namespace

std::filesystem::path DataFolderLock::File() {
    const std::filesystem::path& folder = Application::DataFolder();
    return folder.empty() ? folder : folder / kLockName;
}

void DataFolderLock::Take() {
    if (Application::DataFolder().empty()) return;
    LockState& state = State();
    OpenFolder folder(Application::DataFolder());
    state.lock = LockAtStart(folder);
    state.folder = std::move(folder);
    state.isTaken = true;
}

const OpenFolder* DataFolderLock::Hold() {
    LockState& state = State();
    if (Application::DataFolder().empty() || state.isLost) return nullptr;
    if (!state.isTaken) {
        try {
            Take();
        } catch (const FileLocked&) {
            return LoseTo(OpenFolder(Application::DataFolder()));
        } catch (const NotALockFile& error) {
            return Lose(SomethingElseInItsPlace(File().string(), error.whatStands));
        }
    }
    if (state.folder->IsAtItsPath() && state.lock.Holds(*state.folder, kLockName)) return &*state.folder;
    // The lock file is missing, as when the folder was removed while the run went on, or it could not be made
    // when the run began. One that this run makes is held by no other process; one that is there already was
    // made by another, which may have saved here since.
    std::filesystem::create_directories(Application::DataFolder());
    OpenFolder folder(Application::DataFolder());
    try {
        state.lock = FileLock(folder, kLockName, FileLock::Kind::MadeByThisLock);
        state.folder = std::move(folder);
        return &*state.folder;
    } catch (const FileLocked&) {
        // Another copy, starting, locked the new file between its making and its locking here.
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::file_exists) throw;
    }
    return LoseTo(folder);
}

const OpenFolder* DataFolderLock::HoldIfCan() {
    try {
        return Hold();
    } catch (const std::system_error&) {
        return nullptr;
    }
}

}  // namespace engine
