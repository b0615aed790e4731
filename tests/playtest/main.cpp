/*
 * Turns the command line into one call of a playtest command and its result into the exit code.
 * The options common to all commands are gathered first, then those of the chosen subcommand, and
 * nothing is played until parsing has succeeded. Exceptions from a command end here as a logged
 * error and exit code 1. The output helpers that the commands share live here too.
 */
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>

#include "app/command_line.h"
#include "engine/platform/heap.h"
#include "tests/playtest/commands.h"

namespace playtest {

void PrintLine(const nlohmann::ordered_json& line) {
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    std::puts(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    // When the output is a pipe it is buffered, and a crash would lose lines not yet flushed.
    std::fflush(stdout);
}

double Rounded(double value) {
    // 3.14159 becomes 314.159, then 314, then 3.14.
    return std::round(value * 100) / 100;
}

namespace {

void Store(const std::vector<std::string>& assignments, StoredValues& stored) {
    for (const std::string& assignment : assignments) {
        // The last sign splits the text, so a key may itself contain one: "a=b=3" stores 3 under
        // "a=b".
        const std::size_t sign = assignment.rfind('=');
        int value = 0;
        if (sign == std::string::npos || !CLI::detail::lexical_cast(assignment.substr(sign + 1), value)) {
            // Thrown while parsing, so CLI11 reports it like any other bad option.
            throw CLI::ValidationError("--set", "give it as KEY=INT");
        }
        stored[assignment.substr(0, sign)] = value;
    }
}

void AddCommonOptions(CLI::App& cli, CommonOptions& options) {
    cli.add_option("--seed", options.play.seed, "The seed of all chance");
    cli.add_option("--fps", options.play.framesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
    // Each --set takes a single value, so that a level name after it is not swallowed; repeated
    // ones all reach Store together.
    cli.add_option_function<std::vector<std::string>>(
           "--set", [&options](const auto& given) { Store(given, options.play.stored); },
           "A stored value; repeatable")
        ->type_name("KEY=INT")
        ->allow_extra_args(false);
    cli.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.play.screenSize = app::ParseSize(text); },
           "The screen's size")
        ->type_name("WxH");
    cli.add_option("--data-dir", options.play.dataFolder, "Where progress is kept; without it, nothing is");
    cli.add_option("--record", options.play.recordFile, "A file to add a JSON line to for every frame");
    cli.add_option("--shots", options.shots, "A folder for numbered pictures and a contact sheet");
    cli.add_option("--every", options.secondsBetweenShots, "Seconds between those pictures")
        ->check(CLI::PositiveNumber);
    cli.add_option_function<std::string>(
           "--quality",
           [&options](const std::string& word) { options.quality = app::kQualityNames.at(word); },
           "By default, full for pictures and fast for bench")
        ->check(CLI::IsMember(app::kQualityNames));
}

int Run(int argc, char** argv) {
    CLI::App cli("Plays the real game without a window, on a fixed time step, and prints JSON lines.",
                 "playtest");
    // Exactly one command is needed. Fallthrough lets the common options follow the command's
    // name; subcommands inherit it when they are created, so it must be set before they are added.
    cli.require_subcommand(1)->fallthrough();
    CommonOptions options;
    AddCommonOptions(cli, options);

    // Shared by several subcommands, which is possible because only one of them can be given.
    std::string level;
    std::string goal;
    int levels = 0;
    float minutes = 0;
    const CLI::App& list = *cli.add_subcommand("list", "Lists the mini-games");
    CLI::App& play = *cli.add_subcommand("play", "Lets a level's player play it");
    play.add_option("NAME", level)->required();
    play.add_option("--goal", goal, "win (the default), fail, or another of the level's endings");
    CLI::App& script = *cli.add_subcommand(
        "script",
        "Plays from standard input: wait SECONDS, down X Y, move X Y, up, tap X Y, shot FILE, state");
    script.add_option("NAME", level)->required();
    CLI::App& campaign = *cli.add_subcommand("campaign", "Plays through the level list");
    campaign.add_option("--levels", levels, "How many")->required()->check(CLI::PositiveNumber);
    CLI::App& monkey = *cli.add_subcommand("monkey", "Touches at random, with pauses and failing services");
    monkey.add_option("--minutes", minutes, "Of game time")->required()->check(CLI::PositiveNumber);
    BenchOptions benchOptions;
    CLI::App& bench = *cli.add_subcommand("bench", "Measures levels while their players play");
    // Not required, unlike elsewhere: left out, the name stays empty and every level is measured.
    bench.add_option("NAME", level);
    bench.add_flag("--every-variant", benchOptions.everyVariant,
                   "Plays each variant that the level's stored counters pick");
    bench.add_flag("--list-shaders", benchOptions.listShaders,
                   "Adds the shader uses that each level drew to data/shader_uses.json");
    // Returns from Run on bad input, and also after printing the help.
    CLI11_PARSE(cli, argc, argv);

    const LogListener terminal([](LogLevel severity, std::string_view line) {
        if (severity >= LogLevel::Notice) Log::Print(severity, line);
    });
    try {
        // A subcommand converts to true if it was given on the command line.
        if (list) return List();
        if (play) return Play(options, level, goal);
        if (script) return Script(options, level);
        if (campaign) return Campaign(options, levels);
        if (monkey) return RunMonkey(options, minutes);
        // Copied only now, because the options were filled in by the parsing above.
        benchOptions.common = options;
        return Bench(benchOptions, level);
    } catch (const std::exception& error) {
        Log::Print(LogLevel::Error, error.what());
        return 1;
    }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    engine::KeepFewHeaps();
    return playtest::Run(argc, argv);
}
