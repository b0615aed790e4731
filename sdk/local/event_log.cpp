#include "sdk/local/event_log.h"

#include <fstream>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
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

// Whether a kill or a full disk has cut the last line short.
bool EndsMidLine(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return stream.seekg(-1, std::ios::end) && stream.get() != '\n';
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

    // Whatever goes wrong here shows in the write below.
    std::error_code error;
    fs::create_directories(folder, error);
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size + lines.size() > kRotationSize) fs::rename(file, folder / "events.1.jsonl", error);

    std::ofstream stream(file, std::ios::binary | std::ios::app);
    stream << (EndsMidLine(file) ? "\n" : "") << lines << std::flush;
    if (!stream && !std::exchange(hasWarned, true)) {
        engine::Log::Notice("Cannot write {}: events are being lost. Check the disk and its rights.",
                            file.string());
    }
}

}  // namespace sdk
