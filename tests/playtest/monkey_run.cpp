#include <algorithm>

#include "content/scenes/catalogue.h"
#include "engine/ui/queries.h"
#include "sdk/local/local_setup.h"
#include "tests/playtest/photographer.h"
#include "tests/playthrough/monkey.h"

namespace playtest {
namespace {

// A monkey solves few puzzles, so the game is started anew at another level after each of these.
constexpr float kSittingSeconds = 60;
// Longer than every ad, dialog and pause between two levels together.
constexpr float kLongestWayOnSeconds = 60;
constexpr float kMischiefChance = 0.04f;

void MakeMischief(Playthrough& game, RandomStream& random) {
    const auto pick = [&random](std::size_t count) { return random.Range(0, static_cast<int>(count)); };
    switch (random.Range(0, 3)) {
        case 0:
            Application::SetPaused(true);
            game.Wait(random.Range(0.1f, 3.0f));
            Application::SetPaused(false);
            break;
        case 1: {
            const auto service = static_cast<sdk::ServiceId>(pick(sdk::kServiceNames.size()));
            sdk::LocalSetup::Current()[service].mode =
                static_cast<sdk::ServiceMode>(pick(sdk::kServiceModeNames.size()));
            break;
        }
        default:
            Device::Info().reachability =
                Device::IsOnline() ? Reachability::NotReachable : Reachability::ReachableViaLocalAreaNetwork;
    }
}

bool IsInALevel() {
    const GameState state = Playthrough::State();
    return (state == GameState::Ready || state == GameState::GamePlay) && !Playthrough::Level().empty() &&
           !IsModalCanvasOpen() && !Time::IsHeld() && Time::Scale() > 0;
}

// From wherever the monkey has left it, a sensible player must get into a level without needing a video.
void RequireWayOn(Playthrough& game) {
    const double deadline = Time::Now(Clock::Real) + kLongestWayOnSeconds;
    while (!IsInALevel()) {
        if (Time::Now(Clock::Real) > deadline) {
            throw std::runtime_error(
                fmt::format("The shell has no way on from the state {}.", ToString(game.State())));
        }
        game.CloseDialogs();
        for (const char* name : {"RetryButton", "VipNoThanksButton"}) {
            if (FindPressableButton(name)) game.TapButton(name);
        }
        game.Step();
    }
}

// Answers how many error lines were logged.
int Sit(CommonOptions options, float seconds, RandomStream& random) {
    const auto levelCount = static_cast<int>(content::ShippedLevelList().size());
    options.play.seed = random.NextBits();
    options.play.stored.try_emplace("LevelCounter", random.Range(0, levelCount));
    FilmedPlaythrough film({}, options);
    Playthrough& game = film.Game();

    Monkey monkey(game, random.NextBits());
    const double end = Time::Now(Clock::Real) + seconds;
    while (Time::Now(Clock::Real) < end && game.ErrorCount() == 0) {
        monkey.Act();
        if (random.Value() < kMischiefChance) MakeMischief(game, random);
    }
    RequireWayOn(game);
    film.SaveSheet();
    return game.ErrorCount();
}

}  // namespace

int RunMonkey(const CommonOptions& options, float minutes) {
    // First, so that it is there even after a crash.
    PrintLine({{"seed", options.play.seed}});
    RandomStream random(options.play.seed);
    float played = 0;
    int errors = 0;
    while (played < minutes * 60 && errors == 0) {
        const float seconds = std::min(kSittingSeconds, minutes * 60 - played);
        errors = Sit(options, seconds, random);
        played += seconds;
    }
    PrintLine({{"seed", options.play.seed}, {"minutes", Rounded(played / 60)}, {"errors", errors}});
    return errors == 0 ? 0 : 1;
}

}  // namespace playtest
