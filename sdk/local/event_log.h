#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/event.h"
#include "engine/platform/open_file.h"
#include "sdk/local/local_setup.h"
#include "sdk/parameters.h"

namespace sdk {

struct LoggedEvent {
    ServiceId service;
    std::string name;
    Parameters params;
};

// Where the local services put what real ones would send away: events.jsonl in the data folder, one JSON
// object a line, written at each frame's end. A run without a data folder keeps nothing.
class EventLog : public engine::Trackable {
public:
    // A file that would grow beyond this becomes events.1.jsonl, in the place of the one before. If it
    // cannot, no more events are written until it can.
    static constexpr std::uintmax_t kRotationSize = 1 << 20;

    static EventLog& Current();
    EventLog();

    // A slow service records it after its delay; a failing or silent one loses it.
    engine::Task<> Record(ServiceId service, std::string name, Parameters params = {});

    engine::Event<const LoggedEvent&> onRecorded;

private:
    void Flush();
    // Opens the file in output, to append to. Throws std::system_error where it cannot, as for a link or a
    // folder in its place; false, after one notice, where it is some other file that is not a plain one.
    bool Open(std::optional<engine::OpenFile>& output);
    // Moves the full file aside. False, after one notice, where it cannot.
    bool Rotate();
    void WarnOfFailure(const std::error_code& failure);
    // Once, for what stands in the file's place, which the log cannot write through.
    void WarnOfWriting(std::string_view inTheWay);

    std::filesystem::path folder;
    std::filesystem::path file;
    std::string unwritten;
    bool hasWarnedOfWriting = false;
    bool hasWarnedOfRotation = false;
};

}  // namespace sdk
