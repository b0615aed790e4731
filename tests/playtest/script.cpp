/*
 * Plays one level by commands read from standard input, one to a line, and stops at the first that
 * cannot be understood. Each line goes to Obey, which reads a verb and its arguments and moves the
 * game's finger or clock. The readers throw std::invalid_argument, and Script adds the line's
 * number and text to it.
 */
#include <iostream>
#include <sstream>

#include "engine/platform/preferences.h"
#include "engine/ui/queries.h"
#include "tests/playtest/photographer.h"

namespace playtest {
namespace {

constexpr float kLongestWaitSeconds = 24 * 60 * 60;

// Both ends are allowed. A missing word, a word that is no number and a number out of range all
// fail alike.
float ReadNumber(std::istream& words, float highest) {
    float number = 0;
    if (!(words >> number) || number < 0 || number > highest) {
        throw std::invalid_argument(fmt::format("expected a number from 0 to {}", highest));
    }
    return number;
}

Vec2 ReadPoint(std::istream& words) {
    // x is read in a statement of its own, because the order in which a call's arguments are
    // evaluated is not fixed and the two could be swapped.
    const float x = ReadNumber(words, 1);
    return Playthrough::ScreenPoint(x, ReadNumber(words, 1));
}

std::string ReadFileName(std::istream& words) {
    std::string name;
    // Takes the rest of the line, so a name may contain spaces; only those before it are skipped.
    if (!std::getline(words >> std::ws, name)) throw std::invalid_argument("expected a file name");
    return name;
}

void Obey(FilmedPlaythrough& film, const std::string& line, float start) {
    Playthrough& game = film.Game();
    std::istringstream words(line);
    std::string verb;
    // A blank line does nothing and takes no frame, but Script still counts it.
    if (!(words >> verb)) return;

    if (verb == "wait") {
        game.Wait(ReadNumber(words, kLongestWaitSeconds));
    } else if (verb == "down") {
        game.Press(ReadPoint(words));
    } else if (verb == "move") {
        game.MoveTo(ReadPoint(words));
    } else if (verb == "up") {
        game.Release();
    } else if (verb == "tap") {
        game.Tap(ReadPoint(words));
    } else if (verb == "shot") {
        // This picture is not added to the film's own list, so it does not appear on the sheet.
        film.Shoot().SavePng(ReadFileName(words));
    } else if (verb == "state") {
        PrintLine({{"time", Rounded(game.Now() - start)},
                   {"state", ToString(game.State())},
                   {"texts", VisibleTexts()},
                   {"stored", nlohmann::ordered_json::parse(Preferences::ToJson())}});
    } else {
        throw std::invalid_argument("expected wait, down, move, up, tap, shot or state");
    }
}

}  // namespace

int Script(const CommonOptions& options, const std::string& level) {
    FilmedPlaythrough film(app::OnlyLevel(level), options);
    const float start = Playthrough::Now();
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        try {
            Obey(film, line, start);
        } catch (const std::invalid_argument& error) {
            // Other exceptions, such as the std::runtime_error of a wait in vain, pass through
            // without the line number.
            throw std::runtime_error(
                fmt::format("Line {} of the script, \"{}\": {}.", number, line, error.what()));
        }
    }
    film.SaveSheet();
    return film.Game().ErrorCount() == 0 ? 0 : 1;
}

}  // namespace playtest
