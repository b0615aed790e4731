/*
 * Measures levels while their players play them, and prints one JSON line for each variant played.
 * BenchVariant hangs a Stopwatch on the playthrough's frame hook, so that each frame is simulated
 * and drawn under the clock. When the route has ended, the shader uses are compared with the
 * stored lists, the darkroom is closed and the figures are printed, in that order. The exit code
 * is 0 only if no errors were counted and no drawn use was unlisted.
 */
#include <algorithm>
#include <chrono>
#include <utility>

#include "content/scenes/catalogue.h"
#include "content/scenes/shader_warm_up.h"
#include "engine/ui/canvas_walk.h"
#include "tests/players/player.h"
#include "tests/playtest/photographer.h"

namespace playtest {
namespace {

// The steady clock does not jump when the system time is set.
double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, as it sorts. The index is rounded down, without blending neighbours: of 200 times,
// a share of 0.99 gives 197.01 and so the time at index 197.
double Percentile(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return Rounded(times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))]);
}

// Draws and times every frame. A level's load is the frame that builds it, meshes included, and the first
// frame that shows it from behind the loading screen. The shader uses that a frame drew before they were
// prepared are listed, and so are those that data/shader_uses.json lacks for the level.
class Stopwatch {
public:
    // The level's shader uses are prepared as the game prepares them before the level.
    Stopwatch(Quality quality, std::vector<std::string> shaderUses)
        : quality(quality), darkroom(quality), shaderUses(std::move(shaderUses)) {}

    void Time(const std::function<void()>& runFrame) {
        const double simulation = MillisecondsOf(runFrame);
        Renderer& renderer = darkroom.GetRenderer();
        // The exchange empties the list, so this happens once, on the first frame, and outside
        // both timed stretches.
        if (!shaderUses.empty()) renderer.Prepare(std::exchange(shaderUses, {}));
        const double drawing = MillisecondsOf([&renderer] {
            renderer.Draw();
            // Inside the timed stretch, so that finishing the frame counts as drawing.
            renderer.Finish();
        });
        if (Playthrough::Level().empty()) return;
        if (!wasShown) {
            wasShown = !VisibleScreenGraphics().coversScreen;
            // Counts the first frame of the level and the first uncovered one, but none between
            // them: 80 ms to build and 30 ms to show give 110, however many frames the loading
            // screen covered. If the first frame is uncovered already, it is counted once. None of
            // these enter the percentiles.
            if (!load || wasShown) load = load.value_or(0) + simulation + drawing;
            return;
        }
        simulations.push_back(simulation);
        frames.push_back(simulation + drawing);
        // Each maximum stands alone, so the two may come from different frames.
        most.drawCalls = std::max(most.drawCalls, renderer.Stats().drawCalls);
        most.triangles = std::max(most.triangles, renderer.Stats().triangles);
    }

    void Print(std::string_view level, std::size_t variant, const StoredValues& stored) const {
        PrintLine({{"level", level},
                   {"variant", variant},
                   {"stored", stored},
                   {"loadMs", Rounded(load.value_or(0))},
                   {"simP99Ms", Percentile(simulations, 0.99)},
                   {"frameP50Ms", Percentile(frames, 0.5)},
                   {"frameP99Ms", Percentile(frames, 0.99)},
                   {"drawCalls", most.drawCalls},
                   {"triangles", most.triangles},
                   {"coldShaders", coldShaders},
                   {"unlistedShaders", unlistedShaders}});
    }

    // Before the darkroom closes. With `addToList`, the level's list gains what it lacked.
    void NoteShaders(const std::string& level, bool addToList) {
        coldShaders = darkroom.GetRenderer().ColdShaderUses();
        const std::vector<std::string> drawn = darkroom.GetRenderer().DrawnShaderUses();
        // Written before the lists are loaded below, so that uses just added no longer count as
        // unlisted.
        if (addToList) content::ListShaderUses(level, quality, drawn);
        const content::ShaderUseLists lists = content::ShaderUseLists::Load();
        const std::vector<std::string>& listed = lists.Of(level, quality);
        for (const std::string& use : drawn) {
            if (std::ranges::find(listed, use) == listed.end()) unlistedShaders.push_back(use);
        }
    }

    const std::vector<std::string>& UnlistedShaders() const { return unlistedShaders; }

    Quality quality;
    Darkroom darkroom;

private:
    std::vector<std::string> shaderUses;
    std::vector<std::string> coldShaders;
    std::vector<std::string> unlistedShaders;
    // Empty until a frame with a level has run.
    std::optional<double> load;
    bool wasShown = false;
    std::vector<double> simulations;
    std::vector<double> frames;
    RenderStats most;
};

// The values given on the command line win over those that bring up the variant.
bool BenchVariant(const BenchOptions& bench, const std::string& level, std::size_t variant) {
    const CommonOptions& options = bench.common;
    const Player& player = Player::Of(level);
    const Quality quality = options.quality.value_or(Quality::Fast);
    Stopwatch stopwatch(quality, content::ShaderUseLists::Load().Of(level, quality));
    PlayOptions play = options.play;
    play.stored = player.variants.at(variant);
    // If the variant stores 1 under a key and the command line gives 4, the level starts with 4.
    for (const auto& [key, value] : options.play.stored) play.stored[key] = value;
    // Holds the stopwatch by reference, which is why the stopwatch is declared before the game and
    // so outlives it.
    play.aroundFrame = [&stopwatch](const std::function<void()>& runFrame) { stopwatch.Time(runFrame); };

    Playthrough game(level, play);
    Follow(game, player.routes.front());
    stopwatch.NoteShaders(level, bench.listShaders);
    stopwatch.darkroom.Close();
    stopwatch.Print(level, variant, play.stored);
    if (!stopwatch.UnlistedShaders().empty()) {
        Log::Error(
            "{} drew shader uses that data/shader_uses.json lacks, so the game cannot prepare them: run "
            "playtest bench {} --every-variant --list-shaders, at each quality",
            level, level);
    }
    return game.ErrorCount() == 0 && stopwatch.UnlistedShaders().empty();
}

bool BenchLevel(const BenchOptions& bench, const std::string& level) {
    const std::size_t variants = bench.everyVariant ? Player::Of(level).variants.size() : 1;
    bool isClean = true;
    for (std::size_t variant = 0; variant < variants; ++variant) {
        // Does not short-circuit: a failed variant leaves the rest to be measured.
        isClean &= BenchVariant(bench, level, variant);
    }
    return isClean;
}

}  // namespace

int Bench(const BenchOptions& bench, const std::string& level) {
    if (!level.empty()) return BenchLevel(bench, level) ? 0 : 1;
    bool isClean = true;
    for (const content::MiniGameScene& scene : content::MiniGameScenes()) {
        isClean &= BenchLevel(bench, std::string(scene.name));
    }
    return isClean ? 0 : 1;
}

}  // namespace playtest
