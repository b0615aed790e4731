#include "sdk/local/event_log.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/run_state.h"
#include "sdk/json.h"
#include "sdk/timestamp.h"

namespace sdk {
namespace {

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

}  // namespace

EventLog& EventLog::Current() {
    return engine::RunState<EventLog>();
}

EventLog::EventLog() : file(kFileName, "events are being lost") {
    engine::Application::OnPhase(engine::FramePhase::Save).Add(*this, &EventLog::Flush);
}

engine::Task<> EventLog::Record(ServiceId service, std::string name, Parameters params) {
    if (ModeOf(service) == ServiceMode::Slow) co_await AnswerFrom(service);
    if (!IsWorking(service)) co_return;
    const LoggedEvent event{service, std::move(name), std::move(params)};
    if (!file.Path().empty()) unwritten += ToLine(event);
    onRecorded.Raise(event);
}

void EventLog::Flush() {
    if (unwritten.empty()) return;
    // Lines that cannot be written now are lost, rather than kept to grow without end.
    file.AppendLines(std::exchange(unwritten, {}), kRotationSize, kOlderFileName);
}

}  // namespace sdk
