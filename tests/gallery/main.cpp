// Writes pictures of the art kit and the renderer, for developers to look at.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "tests/gallery/studio.h"

namespace {

using gallery::Sheet;

// Offered beside the sheets' own names, so no sheet should be called this: choosing it would draw
// all of them.
constexpr const char* kEverySheet = "all";

std::string SheetList() {
    std::string list = "Sheets:\n";
    for (const Sheet* sheet : Sheet::All())
        list += fmt::format("  {:<14}{}\n", sheet->name, sheet->description);
    return list + fmt::format("  {:<14}Every sheet\n", kEverySheet);
}

std::vector<std::string> SheetNames() {
    std::vector<std::string> names = {kEverySheet};
    for (const Sheet* sheet : Sheet::All()) names.push_back(sheet->name);
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    std::string name;
    std::string folder = "gallery-pictures";
    bool fast = false;
    bool measure = false;

    CLI::App arguments("Writes pictures of the art kit, with no display.");
    // An unknown name is refused while parsing, before a Studio exists.
    arguments.add_option("SHEET", name, "What to draw")->required()->check(CLI::IsMember(SheetNames()));
    arguments.add_option("--out", folder, "Where the pictures go")->capture_default_str();
    arguments.add_flag("--fast", fast, "Draw at the quality that software rendering gets");
    arguments.add_flag("--measure", measure, "Also time the frames of each sheet's last scene");
    arguments.footer(SheetList());
    // This macro returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(arguments, argc, argv);

    try {
        gallery::Studio studio(folder, fast ? engine::Quality::Fast : engine::Quality::Full);
        for (const Sheet* sheet : Sheet::All()) {
            if (name != sheet->name && name != kEverySheet) continue;
            sheet->draw(studio);
            // Must follow draw, since it times the scene that the sheet opened last.
            if (measure) studio.Measure();
        }
    } catch (const std::exception& error) {
        // An exception in one sheet also ends the run for the sheets after it, and the exit code
        // tells a calling script.
        engine::Log::Print(engine::LogLevel::Error, error.what());
        return 1;
    }
    return 0;
}
