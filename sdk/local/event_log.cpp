#include "sdk/local/event_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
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

std::string ErrorText(int number) {
    return std::error_code(number, std::generic_category()).message();
}

// The event file, open for appending. A link in its place is refused rather than followed, so the log never
// writes over the file that the link points to; so is anything but a plain file.
class EventFile {
public:
    explicit EventFile(const fs::path& path)
        : descriptor(open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644)) {
        struct stat status {};
        if (descriptor < 0) {
            failure = errno == ELOOP ? "it is a link, which is not followed" : ErrorText(errno);
        } else if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            failure = "it is not a plain file";
        } else {
            size = static_cast<std::uintmax_t>(status.st_size);
        }
    }
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;
    ~EventFile() {
        if (descriptor >= 0) close(descriptor);
    }

    // Empty if the file is open.
    const std::string& Failure() const { return failure; }

    // Whether a kill or a full disk has cut the last line short.
    bool EndsMidLine() const {
        char last = '\n';
        return size > 0 && pread(descriptor, &last, 1, static_cast<off_t>(size - 1)) == 1 && last != '\n';
    }

    // Gives the reason if not all of it was written.
    std::string Append(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return ErrorText(errno);
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return "";
    }

private:
    int descriptor;
    std::string failure;
    std::uintmax_t size = 0;
};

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
    struct stat status {};
    const bool isFull = lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
                        static_cast<std::uintmax_t>(status.st_size) + lines.size() > kRotationSize;
    if (isFull) {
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
    }

    const EventFile output(file);
    std::string failure = output.Failure();
    if (failure.empty()) failure = output.Append((output.EndsMidLine() ? "\n" : "") + lines);
    if (!failure.empty() && !std::exchange(hasWarnedOfWriting, true)) {
        engine::Log::Notice("Cannot write {} ({}): events are being lost. Check the disk and its rights.",
                            file.string(), failure);
    }
}

}  // namespace sdk
