/*
 * Writes one file of the data folder, either whole or by adding lines, under the folder's lock.
 * The writes get the folder from HoldSweptFolder, give up with NotOurs if there is none, and end
 * in Succeed or Fail. System errors are turned into an outcome and a notice, and a row of failures
 * is logged only once. Renames within the folder take the same lock but answer with an error code.
 */
#include "engine/platform/data_file.h"

#include <sys/stat.h>

#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/atomic_write.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/file_notices.h"
#include "engine/platform/open_file.h"
#include "engine/platform/open_folder.h"

namespace engine {
namespace {

// Whether appending that many bytes to a file of that size would take it past the rotation size.
bool IsFull(std::uintmax_t size, std::size_t adding, std::uintmax_t rotationSize) {
    // An empty file is never full, so lines longer than the rotation size are still written. With
    // a limit of 100, a file of 90 takes 10 more bytes, but 11 make it full.
    return size > 0 && size + adding > rotationSize;
}

// Whether a kill or a full disk has cut the last line short.
bool EndsMidLine(const OpenFile& output, std::uintmax_t size) {
    return size > 0 && output.Read(size - 1, 1) != "\n";
}

}  // namespace

// Without a data folder, `path` stays empty.
DataFile::DataFile(std::string_view name, std::string_view loss) : name(name), loss(loss) {
    if (!Application::DataFolder().empty()) path = Application::DataFolder() / name;
}

DataFile::Outcome DataFile::HoldLock() {
    try {
        // Nothing has been written yet, so this does not go through Succeed, and a warning already
        // given is not repeated on account of it.
        return HoldSweptFolder() ? Outcome::Done : Outcome::NotOurs;
    } catch (const std::system_error& error) {
        return Fail(CannotBeWritten(error.code()));
    }
}

DataFile::Outcome DataFile::Replace(std::string_view contents) {
    try {
        const OpenFolder* folder = HoldSweptFolder();
        if (!folder) return Outcome::NotOurs;
        WriteFileAtomically(*folder, name, contents);
        return Succeed();
    } catch (const std::system_error& error) {
        return Fail(CannotBeWritten(error.code()));
    }
}

DataFile::Outcome DataFile::AppendLines(std::string_view lines, std::uintmax_t rotationSize,
                                        std::string_view olderName) {
    try {
        const OpenFolder* folder = HoldSweptFolder();
        if (!folder) return Outcome::NotOurs;
        // What stands in the file's place, if it is not a plain file of its own, is refused before it is
        // opened: opening a device may do what the device does, and nothing is written through a link over
        // the file that it points to. The open refuses a link that takes its place since.
        if (const std::string_view whatStands = WhatIsThere(*folder); !whatStands.empty())
            return Fail(InTheWayOfWriting(whatStands));
        std::optional<OpenFile> output(std::in_place, *folder, name, OpenFile::Mode::Append);
        // Asked of the open file itself, since another thing may have taken the name after the
        // look above.
        if (!output->IsPlain()) return Fail(InTheWayOfWriting("not a plain file"));
        std::uintmax_t size = output->Size();
        if (IsFull(size, lines.size(), rotationSize)) {
            try {
                folder->Rename(name, olderName);
            } catch (const std::system_error& error) {
                // Writing on would let the file grow without end.
                if (const std::string_view inTheWay = InTheWay(error.code()); !inTheWay.empty()) {
                    return Fail(fmt::format("{} is full, and {} is {}: {} until that is removed.",
                                            path.string(), folder->PathOf(olderName).string(), inTheWay,
                                            loss));
                }
                return Fail(fmt::format(
                    "{} is full and cannot become {} ({}): {} until it can. To mend it, {}.", path.string(),
                    olderName, error.code().message(), loss, RemedyFor(error.code(), Access::Write)));
            }
            // The open handle still belongs to the file that now bears the older name, so the name
            // is opened anew. The size is read again too, or the check for a cut line would use
            // the old file's.
            output.emplace(*folder, name, OpenFile::Mode::Append);
            size = output->Size();
        }
        // A cut last line is closed off first, so that the new lines do not run on from it: after
        // `ab`, adding `cd` writes a newline and then `cd`. Both go out in one write.
        output->Write(std::string(EndsMidLine(*output, size) ? "\n" : "") + std::string(lines));
        return Succeed();
    } catch (const std::system_error& error) {
        return Fail(CannotBeWritten(error.code()));
    }
}

// An empty answer means that nothing bars the write, as when there is no such file.
std::string_view DataFile::WhatIsThere(const OpenFolder& folder) const {
    struct stat status {};
    return folder.Status(name, status) ? WhatStands(status) : "";
}

// If the error shows that something stands in the file's place, the notice names that; otherwise
// it gives the system's message and a remedy.
std::string DataFile::CannotBeWritten(const std::error_code& failure) const {
    if (const std::string_view inTheWay = InTheWay(failure); !inTheWay.empty())
        return InTheWayOfWriting(inTheWay);
    return fmt::format("{} cannot be written ({}): {}. To mend it, {}.", path.string(), failure.message(),
                       loss, RemedyFor(failure, Access::Write));
}

std::string DataFile::InTheWayOfWriting(std::string_view whatStands) const {
    return fmt::format("{} is {}: {} until it is removed.", path.string(), whatStands, loss);
}

const OpenFolder* DataFile::HoldSweptFolder() {
    const OpenFolder* folder = DataFolderLock::Hold();
    // The sweep removes temporaries whoever wrote them, so it must wait until the lock is held,
    // and it must come before this object's first write, whose own temporary it would otherwise
    // take. The flag is set last, so a sweep that throws is tried again at the next call.
    if (folder && !isSwept) {
        RemoveAllTemporariesBeside(*folder, name);
        isSwept = true;
    }
    return folder;
}

DataFile::Outcome DataFile::Fail(const std::string& notice) {
    // The exchange sets the flag and answers its former value, so the first failure is logged and
    // later ones are silent until a write succeeds.
    if (!std::exchange(hasWarned, true)) Log::Notice("{}", notice);
    return Outcome::Failed;
}

DataFile::Outcome DataFile::Succeed() {
    hasWarned = false;
    return Outcome::Done;
}

void MoveInDataFolder(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::error_code& error) {
    // Cleared first, so that an error left from an earlier call is not taken for this one's.
    error.clear();
    try {
        const OpenFolder* folder = DataFolderLock::HoldIfCan();
        if (!folder) {
            error = std::make_error_code(std::errc::no_lock_available);
            return;
        }
        // Only the last part of each path counts, and both names are taken in the locked folder:
        // a/x.json and b/y.json rename x.json to y.json there.
        folder->Rename(from.filename().string(), to.filename().string());
    } catch (const std::system_error& failure) {
        error = failure.code();
    }
}

}  // namespace engine
