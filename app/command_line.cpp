/*
 * Turns the command line into a settings operation or a run of the game. The options write
 * straight into a PlayOptions and a level name that live in RunCommandLine, so both exist before
 * the parse and outlast it. After the parse, the subcommands are tried first, then a single level,
 * then the ordinary game. An exception from that work becomes one logged line and exit code 1,
 * while a parse error, ParseSize's included, ends through the parser.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <random>
#include <sstream>

#include "app/game_run.h"
#include "app/play_in_window.h"
#include "app/settings_commands.h"
#include "engine/core/log.h"
#include "engine/platform/closed_outputs.h"
#include "engine/platform/folders.h"

using namespace engine;

namespace app {
namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

const std::map<std::string, Platform> kPlatformNames{
    {"android", Platform::Android}, {"iphone", Platform::IPhone}, {"editor", Platform::Editor}};

// The callback keeps references to `words` and `target`, so both must outlive the parse. The
// IsMember check runs before it, so at() finds the word. A target may be an optional, as for
// --quality, which stays unset when the option is absent.
template <class Value, class Target>
void AddChoice(CLI::App& cli, const std::string& name, const std::map<std::string, Value>& words,
               Target& target, const std::string& help) {
    cli.add_option_function<std::string>(
           name, [&words, &target](const std::string& word) { target = words.at(word); }, help)
        ->check(CLI::IsMember(words));
}

void AddGameOptions(CLI::App& cli, PlayOptions& options, std::string& level) {
    // The default shown in the help is captured here, so the folder must already be set.
    cli.add_option("--data-dir", options.game.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--level", level, "Plays that scene alone, without touching your progress")
        ->type_name("NAME");
    cli.add_option("--seed", options.game.seed, "Makes chance repeatable")->type_name("N");
    cli.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
           "The window's size")
        ->type_name("WxH");
    AddChoice(cli, "--quality", kQualityNames, options.quality,
              "By default, fast without a GPU and full with one");
    AddChoice(cli, "--platform", kPlatformNames, options.game.platform, "What the game believes it runs on");
    cli.add_flag("--debug", options.debug, "Shows the debug options panel and the whole log");
}

}  // namespace

glm::ivec2 ParseSize(const std::string& text) {
    std::istringstream words(text);
    glm::ivec2 size{0};
    char cross = 0;
    words >> size.x >> cross >> size.y;
    // 540x960px leaves text unread, and 100x960 differs from its clamped 160x960, so both are
    // refused.
    if (!words || !words.eof() || cross != 'x' || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw CLI::ValidationError(
            "--size", fmt::format("give it as 540x960, each from {} to {}", kShortestSide, kLongestSide));
    }
    return size;
}

int RunCommandLine(int argc, char** argv) {
    // A player may start the game with its output into a pipe that closes, or from a terminal that closes.
    OutliveClosedOutputs();
    CLI::App cli(
        "An endless chain of pranks, stunts and puzzles. Tap, hold and drag with the mouse or a finger.",
        "pelko");
    cli.set_version_flag("--version", fmt::format("{} {}", kProductName, kVersion));
    // Lets `settings validate --platform iphone` reach the main options. Subcommands inherit this
    // when they are added, so it comes before them.
    cli.fallthrough();

    PlayOptions options{
        .game = {.seed = std::random_device()(), .dataFolder = UserDataFolder("pelko-pranks")}};
    std::string level;
    AddGameOptions(cli, options, level);

    std::filesystem::path sheet;
    CLI::App& settings =
        *cli.add_subcommand("settings", "Works on the framework's settings")->require_subcommand(1);
    CLI::App& import = *settings.add_subcommand("import", "Takes the service keys from a spreadsheet");
    import.add_option("FILE.csv", sheet)->required();
    const CLI::App& validate = *settings.add_subcommand("validate", "Checks that the settings are filled in");

    // Returns from the function on an error, and also for --help and --version, with the parser's
    // exit code.
    CLI11_PARSE(cli, argc, argv);
    try {
        // Set before the subcommands, since validation depends on the platform.
        Device::Info().platform = options.game.platform;
        if (import) return ImportSettings(sheet);
        if (validate) return ValidateSettings();
        if (!level.empty()) {
            // An empty data folder keeps stored progress out of the run, even if --data-dir was
            // given.
            options.game.levels = OnlyLevel(level);
            options.game.dataFolder.clear();
        } else if (options.game.dataFolder.empty()) {
            const char* cause = cli.count("--data-dir") > 0 ? "--data-dir names no folder"
                                                            : "there is no home folder to keep it in";
            Log::Print(LogLevel::Notice, ProgressWillNotBeKept(cause));
        }
        PlayInWindow(options);
        return 0;
    } catch (const std::exception& error) {
        Log::Print(LogLevel::Error, error.what());
        return 1;
    }
}

}  // namespace app
