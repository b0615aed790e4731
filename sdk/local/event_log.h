#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/data_file.h"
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

    engine::DataFile file;
    std::string unwritten;
};

}  // namespace sdk
