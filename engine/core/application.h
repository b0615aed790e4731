#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/event.h"

namespace engine {

// The steps of a frame at which systems do their work, in order. The behaviours' hooks lie between.
enum class FramePhase {
    Input,  // follows posted work, scene loads and starts
    InterfaceEvents,
    ColliderEvents,
    Physics,  // once for each fixed step, after FixedUpdate
    AfterPhysics,
    Services,  // follows Update; routines come next
    Tweens,
    Animation,
    InverseKinematics,
    Cameras,  // follows LateUpdate
    Particles,
    Audio,
    Layout,  // follows destruction and unloads, so what it sees is what is drawn
    Save,    // also once more when the run ends
};

struct RunOptions {
    std::uint64_t seed = 1;
    // Where the player's files are kept. Empty: nothing is read from or written to a disk.
    std::filesystem::path dataFolder;
};

// One run of the simulation, from construction to destruction; only one may exist at a time.
// It needs no window and never draws.
class Application {
public:
    explicit Application(RunOptions options = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Announces the quit, destroys every object and forgets all static state.
    ~Application();

    // Runs one frame that covers that much real time.
    void Step(float seconds);

    static Event<>& OnPhase(FramePhase phase);
    static const std::filesystem::path& DataFolder();

    // While paused, game time stands still and no touch reaches the game.
    static bool IsPaused();
    static void SetPaused(bool paused);

    // What the game asks of whoever calls Step.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static void RequestQuit();
    static bool IsQuitRequested();
};

}  // namespace engine
