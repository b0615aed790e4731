/*
 * Runs the game frame by frame on a fixed time step and plays it with one simulated finger. Finger
 * moves and waits all come down to Step, which runs a frame and, during PlayLevel, also looks for
 * a result, a missed deadline and open dialogs. A result is thrown as LevelHasEnded from whatever
 * call is under way and caught in PlayLevel. Game time measures how long things take, while real
 * time limits how long they may be waited for.
 */
#include "tests/playthrough/playthrough.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <stdexcept>

#include "content/scenes/shell/shell_scenes.h"
#include "engine/platform/pointer.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/queries.h"
#include "game/shell/flow/game_manager.h"

namespace playtest {
namespace {

// Both limits are in real seconds, so they hold even if game time stands still.
constexpr double kLongestWait = 180;
constexpr double kLongestLevel = 600;
constexpr float kTapSeconds = 0.08f;

// Thrown through a player's code, which so need not ask at every step whether its level is still there.
struct LevelHasEnded {};

// Lowers the flag on any way out, exceptions included. It sets false and not the earlier value, so
// scopes on one flag must not be nested.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag(flag) { flag = true; }
    ~FlagScope() { flag = false; }

private:
    bool& flag;
};

std::filesystem::path RecordFile(const PlayOptions& options) {
    if (!options.recordFile.empty()) return options.recordFile;
    const char* named = std::getenv("PLAYTHROUGH_RECORD");
    // getenv answers null for an unset variable, and a path must not be built from null.
    return named ? named : "";
}

}  // namespace

Playthrough::Playthrough(const std::string& level, PlayOptions options)
    : Playthrough(app::OnlyLevel(level), std::move(options)) {}

// Members are set up in the order of the header: the error counter stands before `game`, so errors
// logged while the game is built count too.
Playthrough::Playthrough(std::vector<LevelAsset> levels, PlayOptions given)
    : options(std::move(given)),
      errorCounter(
          [this](LogLevel level, std::string_view) { errorCount += level == LogLevel::Error ? 1 : 0; }),
      game({.seed = options.seed, .dataFolder = options.dataFolder, .levels = std::move(levels)}) {
    // Made before the game starts, so the frames of loading are recorded as well.
    if (const std::filesystem::path file = RecordFile(options); !file.empty())
        record = std::make_unique<FrameRecord>(file);
    Screen::SetSize(options.screenSize.x, options.screenSize.y);
    for (const auto& [key, value] : options.stored) Preferences::SetInt(key, value);
    if (options.prepare) options.prepare();
    game.Start();
    // The state can leave Loading while the main scene is still open, so both are awaited.
    SecondsUntil([] { return State() != GameState::Loading && !Scenes::Find(content::kMainSceneName); });
}

GameState Playthrough::State() {
    // Before the manager exists the state counts as Loading, which lets callers ask from the first
    // frame on.
    const GameManager* manager = GameManager::ExistingInstance();
    return manager ? manager->State() : GameState::Loading;
}

bool Playthrough::HasResult() {
    return State() == GameState::Complete || State() == GameState::Fail;
}

std::string Playthrough::Level() {
    for (const Scene* scene : Scenes::Open()) {
        const bool isShell =
            scene->Name() == content::kMainSceneName || scene->Name() == content::kGameSceneName;
        if (!isShell && scene->IsLoaded()) return scene->Name();
    }
    return "";
}

bool Playthrough::Shows(std::string_view words) {
    const std::vector<std::string> texts = VisibleTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [words](const std::string& text) { return text.find(words) != std::string::npos; });
}

int Playthrough::Stored(std::string_view key) {
    return Preferences::GetInt(key);
}

float Playthrough::Now() {
    return static_cast<float>(Time::Now());
}

Vec2 Playthrough::ScreenPoint(float x, float y) {
    // Turns y over, as pixels count from the bottom: (0.25, 0.1) on a 540 by 960 screen gives
    // (135, 864).
    return Vec2{x, 1 - y} * Screen::Size();
}

Vec2 Playthrough::ScreenPointOf(const Vec3& worldPoint) {
    return Ref<Camera>(Camera::Main())->WorldToScreenPoint(worldPoint);
}

Vec2 Playthrough::ScreenPointOf(const Object& object) {
    // An object without a place on a canvas gives nothing here and is projected through the main
    // camera instead.
    const std::optional<Vec2> onCanvas = ScreenPositionOf(object);
    return onCanvas ? *onCanvas : ScreenPointOf(object.Position());
}

void Playthrough::RunFrame() {
    const auto run = [this] { game.Step(1.0f / static_cast<float>(options.framesPerSecond)); };
    if (options.aroundFrame) {
        options.aroundFrame(run);
    } else {
        run();
    }
    // Written after the hook has returned, so the record shows the state that the frame ended in.
    if (record) record->WriteFrame();
}

void Playthrough::Step() {
    RunFrame();
    // Outside PlayLevel a step is just a frame: a result does not throw, and dialogs stay up.
    if (!isPlayingLevel) return;
    if (HasResult()) throw LevelHasEnded();
    if (Time::Now(Clock::Real) > levelDeadline)
        throw std::runtime_error(Level() + " was played in vain for minutes.");
    // CloseDialogs taps and waits through Step itself; the flag keeps it from being entered again
    // from there.
    if (!isClosingDialogs) CloseDialogs();
}

void Playthrough::Wait(float seconds) {
    // Rounded to whole frames: at 60 a second, 0.08 seconds become 5 frames, and a wait of 0 runs
    // none.
    const long frames = std::lround(seconds * static_cast<float>(options.framesPerSecond));
    for (long frame = 0; frame < frames; ++frame) Step();
}

float Playthrough::SecondsUntil(const Condition& condition) {
    const double start = Time::Now();
    const double deadline = Time::Now(Clock::Real) + kLongestWait;
    // The condition is asked before any frame runs, so one that already holds answers 0 and takes
    // no time.
    while (!condition()) {
        if (Time::Now(Clock::Real) > deadline) {
            throw std::runtime_error(
                fmt::format("Waited in vain in \"{}\", in the state {}.", Level(), ToString(State())));
        }
        // It comes up between levels, and nothing happens behind it.
        if (!isClosingDialogs && IsModalCanvasOpen() && FindPressableButton("RatingLater")) CloseDialogs();
        Step();
    }
    return static_cast<float>(Time::Now() - start);
}

float Playthrough::SecondsUntil(GameState state) {
    return SecondsUntil([state] { return State() == state; });
}

void Playthrough::Notice(const Condition& condition) {
    SecondsUntil(condition);
    Wait(kReactionSeconds);
}

void Playthrough::Press(const Vec2& point) {
    // A finger that is already down is lifted first, which costs a frame more.
    if (isFingerDown) Release();
    finger = glm::clamp(point, Vec2{0}, Screen::Size());
    isFingerDown = true;
    Pointer::Press(finger);
    Step();
}

void Playthrough::MoveTo(const Vec2& point, float seconds) {
    const Vec2 from = finger;
    const Vec2 to = glm::clamp(point, Vec2{0}, Screen::Size());
    // At least one frame, so that 0 seconds means a jump within a single frame and the division
    // below is by no less than 1.
    const float frames = std::max(1.0f, std::round(seconds * static_cast<float>(options.framesPerSecond)));
    for (int frame = 1; frame <= static_cast<int>(frames); ++frame) {
        finger = Lerp(from, to, static_cast<float>(frame) / frames);
        Pointer::Move(finger);
        Step();
    }
}

void Playthrough::SweepTo(const Vec2& point, float seconds) {
    // Kept apart because MoveTo changes `finger` on every frame, while the curve needs the fixed
    // starting point. A quarter of the time covers about a tenth of the way, and half the time
    // covers half.
    const Vec2 from = finger;
    const float frames = std::max(1.0f, std::round(seconds * static_cast<float>(options.framesPerSecond)));
    for (int frame = 1; frame <= static_cast<int>(frames); ++frame) {
        const float time = static_cast<float>(frame) / frames;
        // The curve of least jerk.
        MoveTo(Lerp(from, point, time * time * time * (10 - 15 * time + 6 * time * time)));
    }
}

void Playthrough::Release() {
    // Cleared before Step, which may throw or tap a dialog away and must find the finger up.
    isFingerDown = false;
    Pointer::Release();
    Step();
}

void Playthrough::Tap(const Vec2& point) {
    Press(point);
    Wait(kTapSeconds);
    Release();
}

void Playthrough::Drag(const Vec2& from, const Vec2& to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Playthrough::TapButton(std::string_view name) {
    SecondsUntil([name] { return FindPressableButton(name) != nullptr; });
    // Looked up again after the wait; no frame runs in between, so the button is still there.
    Tap(ScreenPointOf(FindPressableButton(name)->GetObject()));
}

void Playthrough::HoldWhile(const Condition& shouldHold, const Condition& isDone, const Vec2& point) {
    const long lag = std::lround(kReactionSeconds * static_cast<float>(options.framesPerSecond));
    // One entry for each frame of the reaction time: 18 at 60 frames a second. Filled with the
    // finger's present state, so nothing changes until the first real observation comes to the
    // front.
    std::deque<bool> seen(static_cast<std::size_t>(lag), isFingerDown);
    while (!isDone()) {
        seen.push_back(shouldHold());
        const bool holds = seen.front();
        seen.pop_front();
        // Each of the three branches runs a step, so one pass of the loop, and one entry of the
        // queue, stands for one frame.
        if (holds == isFingerDown) {
            Step();
        } else if (holds) {
            Press(point);
        } else {
            Release();
        }
    }
    if (isFingerDown) Release();
}

void Playthrough::CloseDialogs() {
    if (!IsModalCanvasOpen()) return;
    const FlagScope closing(isClosingDialogs);
    const auto wayOut = []() -> Button* {
        for (const char* name : {"AdClose", "RatingLater", "PageClose"}) {
            if (Button* button = FindPressableButton(name)) return button;
        }
        return nullptr;
    };
    // A loop, as closing one dialog may leave or bring up another.
    while (IsModalCanvasOpen()) {
        // Waits for a button or for the dialog to go by itself, which is why the button is asked
        // for again below.
        SecondsUntil([&] { return !IsModalCanvasOpen() || wayOut(); });
        if (const Button* button = wayOut()) Tap(ScreenPointOf(button->GetObject()));
    }
}

// The answer is empty only if `play` returns and no result comes within `patienceSeconds` of game
// time.
std::optional<GameState> Playthrough::PlayLevel(const std::function<void(Playthrough&)>& play,
                                                float patienceSeconds) {
    levelDeadline = Time::Now(Clock::Real) + kLongestLevel;
    try {
        // Stands inside the try block, so the flag is already down when the handler runs.
        const FlagScope playing(isPlayingLevel);
        // A result that is already there is answered without calling `play`.
        if (HasResult()) return State();
        play(*this);
        Wait(patienceSeconds);
        return std::nullopt;
    } catch (const LevelHasEnded&) {
        // The throw may have come with the finger down. It is lifted here without Release, which
        // would run another frame.
        isFingerDown = false;
        Pointer::Release();
        return State();
    }
}

}  // namespace playtest
