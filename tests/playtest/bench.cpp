#include <algorithm>
#include <chrono>

#include "content/scenes/catalogue.h"
#include "engine/ui/canvas_walk.h"
#include "tests/players/player.h"
#include "tests/playtest/photographer.h"

namespace playtest {
namespace {

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return Rounded(times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))]);
}

// Draws and times every frame. A level's load is the frame that builds it, meshes included, and the first
// frame that shows it from behind the loading screen.
class Stopwatch {
public:
    explicit Stopwatch(Quality quality) : darkroom(quality) {}

    void Time(const std::function<void()>& runFrame) {
        const double simulation = MillisecondsOf(runFrame);
        Renderer& renderer = darkroom.GetRenderer();
        const double drawing = MillisecondsOf([&renderer] {
            renderer.Draw();
            renderer.Finish();
        });
        if (Playthrough::Level().empty()) return;
        if (!wasShown) {
            wasShown = !VisibleScreenGraphics().coversScreen;
            if (!load || wasShown) load = load.value_or(0) + simulation + drawing;
            return;
        }
        simulations.push_back(simulation);
        frames.push_back(simulation + drawing);
        most.drawCalls = std::max(most.drawCalls, renderer.Stats().drawCalls);
        most.triangles = std::max(most.triangles, renderer.Stats().triangles);
    }

    void Print(std::string_view level) const {
        PrintLine({{"level", level},
                   {"loadMs", Rounded(load.value_or(0))},
                   {"simP99Ms", Percentile(simulations, 0.99)},
                   {"frameP50Ms", Percentile(frames, 0.5)},
                   {"frameP99Ms", Percentile(frames, 0.99)},
                   {"drawCalls", most.drawCalls},
                   {"triangles", most.triangles}});
    }

    Darkroom darkroom;

private:
    std::optional<double> load;
    bool wasShown = false;
    std::vector<double> simulations;
    std::vector<double> frames;
    RenderStats most;
};

bool BenchLevel(const CommonOptions& options, const std::string& level) {
    const Route& route = Player::Of(level).routes.front();
    Stopwatch stopwatch(options.quality.value_or(Quality::Fast));
    PlayOptions play = options.play;
    play.aroundFrame = [&stopwatch](const std::function<void()>& runFrame) { stopwatch.Time(runFrame); };

    Playthrough game(level, play);
    Follow(game, route);
    stopwatch.darkroom.Close();
    stopwatch.Print(level);
    return game.ErrorCount() == 0;
}

}  // namespace

int Bench(const CommonOptions& options, const std::string& level) {
    if (!level.empty()) return BenchLevel(options, level) ? 0 : 1;
    bool isClean = true;
    for (const content::MiniGameScene& scene : content::MiniGameScenes()) {
        isClean &= BenchLevel(options, std::string(scene.name));
    }
    return isClean ? 0 : 1;
}

}  // namespace playtest
