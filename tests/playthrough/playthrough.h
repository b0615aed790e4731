#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_run.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/shell/core/game_state.h"
#include "tests/playthrough/frame_record.h"

namespace playtest {

using namespace engine;

// How long a person takes to answer what they see.
inline constexpr float kReactionSeconds = 0.3f;

using StoredValues = std::map<std::string, int>;
using Condition = std::function<bool()>;

struct PlayOptions {
    StoredValues stored;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    glm::ivec2 screenSize{540, 960};
    std::filesystem::path dataFolder;
    // A file to which every frame is added, as FrameRecord writes it. Empty: the one that the environment
    // variable PLAYTHROUGH_RECORD names, if any, so that a test's runs can be recorded as they stand.
    std::filesystem::path recordFile;
    // Called before the first scene opens, for instance to make a service fail.
    std::function<void()> prepare;
    // Called around every frame in place of just running it, for those who measure or draw.
    std::function<void(const std::function<void()>& runFrame)> aroundFrame;
};

// The real game without a window, on a fixed time step, with a finger to play it. Screen points are pixels
// from the bottom left. Whatever waits throws std::runtime_error if it waits in vain for minutes.
class Playthrough {
public:
    // Starts the game with that level alone, and runs it until the loading screen has gone.
    explicit Playthrough(const std::string& level, PlayOptions options = {});
    // The same with a level list; an empty one stands for the shipped list.
    Playthrough(std::vector<LevelAsset> levels, PlayOptions options);

    // --- What the player sees.

    static GameState State();
    // Whether the shell's state is Complete or Fail.
    static bool HasResult();
    // The name of the open level scene; empty between levels.
    static std::string Level();
    // Whether a visible text contains these words.
    static bool Shows(std::string_view words);
    static int Stored(std::string_view key);
    // Game time since the start.
    static float Now();
    int ErrorCount() const { return errorCount; }

    // The first behaviour of that type on an active object. Throws if there is none.
    template <class T>
    static T& Find() {
        return *Ref<T>(Scenes::FindFirst<T>());
    }

    static Vec2 ScreenCentre() { return ScreenPoint(0.5f, 0.5f); }
    // From fractions of the screen, counted from its top left.
    static Vec2 ScreenPoint(float x, float y);
    static Vec2 ScreenPointOf(const Vec3& worldPoint);
    // Of an interface object's middle, or of a world object's origin.
    static Vec2 ScreenPointOf(const Object& object);

    // --- Time.

    void Step();
    void Wait(float seconds);
    // Both answer the game time that passed, and put off a rating dialog that is in the way.
    float SecondsUntil(const Condition& condition);
    float SecondsUntil(GameState state);
    // Waits for the condition, and then for as long as a person would take to notice.
    void Notice(const Condition& condition);

    // --- The finger. It cannot leave the screen; each of these takes at least a frame.

    void Press(const Vec2& point);
    void MoveTo(const Vec2& point, float seconds = 0);
    // As a hand moves: it gathers speed and slows down again, and half way is nearly twice as fast as MoveTo.
    void SweepTo(const Vec2& point, float seconds);
    void Release();
    void Tap(const Vec2& point);
    void Drag(const Vec2& from, const Vec2& to, float seconds = 0.3f);
    // Waits until a button of that name can be pressed, and taps it.
    void TapButton(std::string_view name);
    // Until `isDone`, keeps the finger down whenever `shouldHold` was true one reaction time ago.
    void HoldWhile(const Condition& shouldHold, const Condition& isDone, const Vec2& point = ScreenCentre());
    // Sits through the ads and closes the dialogs that are up, as a patient player would.
    void CloseDialogs();

    // Lets `play` act until the level has a result, which interrupts it, and answers that result. Dialogs are
    // closed on the way. If `play` returns first, the result is awaited; nothing means that none came.
    std::optional<GameState> PlayLevel(const std::function<void(Playthrough&)>& play,
                                       float patienceSeconds = 60);

private:
    void RunFrame();

    PlayOptions options;
    int errorCount = 0;
    LogListener errorCounter;
    std::unique_ptr<FrameRecord> record;
    app::GameRun game;
    Vec2 finger{0};
    bool isFingerDown = false;
    bool isPlayingLevel = false;
    bool isClosingDialogs = false;
    double levelDeadline = 0;
};

}  // namespace playtest
