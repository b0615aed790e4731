#include "sdk/local/event_log.h"

#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/open_file.h"
#include "sdk/json.h"
#include "sdk/timestamp.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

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

EventLog::EventLog() : folder(engine::Application::DataFolder()) {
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
    const fs::path file = folder / "events.jsonl";

    // Whatever goes wrong here shows when the file is opened.
    std::error_code error;
    fs::create_directories(folder, error);
    try {
        // A link in the file's place is refused rather than followed, so the log never writes over the file
        // that the link points to.
        std::optional<engine::OpenFile> output(std::in_place, file, engine::OpenFile::Mode::Append);
        if (!output->IsPlain()) {
            WarnOfWriting(file, "not a plain file");
            return;
        }
        std::uintmax_t size = output->Size();
        if (IsFull(size, lines.size())) {
            const fs::path older = folder / "events.1.jsonl";
            fs::rename(file, older, error);
            if (error) {
                // Writing on would let the file grow without end.
                if (!std::exchange(hasWarnedOfRotation, true)) {
                    engine::Log::Notice(
                        "{} is full and cannot become {} ({}): events are being lost until it can.",
                        file.string(), older.filename().string(), error.message());
                }
                return;
            }
            output.emplace(file, engine::OpenFile::Mode::Append);
            size = output->Size();
        }
        output->Write((EndsMidLine(*output, size) ? "\n" : "") + lines);
    } catch (const std::system_error& failure) {
        const std::string_view inTheWay = engine::InTheWay(failure.code());
        if (!inTheWay.empty()) {
            WarnOfWriting(file, inTheWay);
        } else if (!std::exchange(hasWarnedOfWriting, true)) {
            engine::Log::Notice("Cannot write {} ({}): events are being lost. Check the disk and its rights.",
                                file.string(), failure.code().message());
        }
    }
}

void EventLog::WarnOfWriting(const fs::path& file, std::string_view inTheWay) {
    if (std::exchange(hasWarnedOfWriting, true)) return;
    engine::Log::Notice("{} is {}: events are being lost until it is removed.", file.string(), inTheWay);
}

}  // namespace sdk
