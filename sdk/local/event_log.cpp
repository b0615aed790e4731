#include "sdk/local/event_log.h"

#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/open_file.h"
#include "sdk/json.h"
#include "sdk/timestamp.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "events.jsonl";
// Where a full file goes, in the place of the one before.
constexpr std::string_view kOlderFileName = "events.1.jsonl";

std::string ToLine(const LoggedEvent& event) {
    return WriteJson({{"time", SecondsSince1970()},
                      {"service", kServiceNames.at(static_cast<size_t>(event.service))},
                      {"name", event.name},
                      {"params", ToJson(event.params)}}) +
           "\n";
}

// Whether appending that many bytes to a file of that size would take it past its size.
bool IsFull(std::uintmax_t size, std::size_t adding) {
    return size > 0 && size + adding > EventLog::kRotationSize;
}

// Whether a kill or a full disk has cut the last line short.
bool EndsMidLine(const engine::OpenFile& output, std::uintmax_t size) {
    return size > 0 && output.Read(size - 1, 1) != "\n";
}

}  // namespace

EventLog& EventLog::Current() {
    return engine::RunState<EventLog>();
}

EventLog::EventLog() : folder(engine::Application::DataFolder()), file(folder / kFileName) {
    engine::Application::OnPhase(engine::FramePhase::Save).Add(*this, &EventLog::Flush);
}

engine::Task<> EventLog::Record(ServiceId service, std::string name, Parameters params) {
    if (ModeOf(service) == ServiceMode::Slow) co_await AnswerFrom(service);
    if (!IsWorking(service)) co_return;
    const LoggedEvent event{service, std::move(name), std::move(params)};
    if (!folder.empty()) unwritten += ToLine(event);
    onRecorded.Raise(event);
}

void EventLog::Flush() {
    if (unwritten.empty()) return;
    const std::string lines = std::exchange(unwritten, {});
    try {
        if (!engine::DataFolderLock::MayWrite()) return;
        std::optional<engine::OpenFile> output;
        if (!Open(output)) return;
        std::uintmax_t size = output->Size();
        if (IsFull(size, lines.size())) {
            if (!Rotate() || !Open(output)) return;
            size = output->Size();
        }
        output->Write((EndsMidLine(*output, size) ? "\n" : "") + lines);
    } catch (const std::system_error& failure) {
        WarnOfFailure(failure.code());
    }
}

bool EventLog::Open(std::optional<engine::OpenFile>& output) {
    // No folder is made here: asking for the lock made it again, with the lock in it, had it gone.
    //
    // A link in the file's place is refused rather than followed, so the log never writes over the file that
    // the link points to.
    output.emplace(file, engine::OpenFile::Mode::Append);
    if (output->IsPlain()) return true;
    WarnOfWriting("not a plain file");
    return false;
}

bool EventLog::Rotate() {
    const fs::path older = folder / kOlderFileName;
    std::error_code error;
    fs::rename(file, older, error);
    if (!error) return true;
    // Writing on would let the file grow without end.
    if (!std::exchange(hasWarnedOfRotation, true)) {
        engine::Log::Notice("{} is full and cannot become {} ({}): events are being lost until it can.",
                            file.string(), older.filename().string(), error.message());
    }
    return false;
}

void EventLog::WarnOfFailure(const std::error_code& failure) {
    const std::string_view inTheWay = engine::InTheWay(failure);
    if (!inTheWay.empty()) {
        WarnOfWriting(inTheWay);
    } else if (!std::exchange(hasWarnedOfWriting, true)) {
        engine::Log::Notice("Cannot write {} ({}): events are being lost. Check the disk and its rights.",
                            file.string(), failure.message());
    }
}

void EventLog::WarnOfWriting(std::string_view inTheWay) {
    if (std::exchange(hasWarnedOfWriting, true)) return;
    engine::Log::Notice("{} is {}: events are being lost until it is removed.", file.string(), inTheWay);
}

}  // namespace sdk
