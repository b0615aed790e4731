#include "tests/playthrough/frame_record.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/preferences.h"
#include "engine/ui/queries.h"
#include "tests/playthrough/playthrough.h"

namespace playtest {
namespace {

void WriteLine(std::ofstream& out, const nlohmann::ordered_json& line) {
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

FrameRecord::FrameRecord(const std::filesystem::path& file) : out(file, std::ios::app) {
    if (!out) throw std::runtime_error("Cannot write the record " + file.string() + ".");
    WriteLine(out, {{"run", "start"}});
}

void FrameRecord::WriteFrame() {
    const GameState state = Playthrough::State();
    WriteLine(out, {{"frame", frame++},
                    {"time", Playthrough::Now()},
                    {"state", ToString(state)},
                    {"result", Playthrough::HasResult() ? ToString(state) : ""},
                    {"level", Playthrough::Level()},
                    {"texts", VisibleTexts()},
                    {"stored", nlohmann::ordered_json::parse(Preferences::ToJson())}});
}

}  // namespace playtest
