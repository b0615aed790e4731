/*
 * Runs the simulation: Step takes one frame through its phases in a fixed order, and the
 * constructor and destructor clear the run's state on either side. Systems join in through the
 * events that OnPhase returns. These events live in the run's state with the options, the pause
 * and the frame rate, so they have to be subscribed to anew in each run.
 */
#include "engine/core/application.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/core/lifecycle.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;

struct ApplicationState {
    RunOptions options;
    // Sized by Save, which therefore has to stay the last phase.
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Save) + 1> phases;
    std::optional<TimeHold> pause;
    int targetFrameRate = kDefaultFrameRate;
    bool isQuitRequested = false;
};

// Stands outside the run's state, as it has to hold its value across EndRun.
bool isRunning = false;

ApplicationState& State() {
    return RunState<ApplicationState>();
}

void RunPhases(std::initializer_list<FramePhase> phases) {
    for (const FramePhase phase : phases) Application::OnPhase(phase).Raise();
}

}  // namespace

Application::Application(RunOptions options) {
    // The flag stays true when this throws, as the first Application is still running and the
    // destructor of the refused one does not run.
    if (std::exchange(isRunning, true))
        throw std::logic_error("Stop the running Application before starting another.");
    // Whatever was touched between two runs belongs to neither.
    detail::EndRun();
    Random::Seed(options.seed);
    // Comes after EndRun, which would wipe the options.
    State().options = std::move(options);
}

Application::~Application() {
    // Announced while all the objects still exist.
    for (Object* root : Scenes::Roots()) Lifecycle::AnnounceQuit(*root);
    detail::Coroutine::CancelAll();
    Scenes::UnloadAll();
    // Once more, for routines started while the scenes were unloading.
    detail::Coroutine::CancelAll();
    Lifecycle::Get().FinishDestruction();
    // Has to come before EndRun, which forgets the subscribers and the data folder.
    RunPhases({FramePhase::Save});
    detail::EndRun();
    isRunning = false;
}

void Application::Step(float seconds) {
    using enum FramePhase;
    Lifecycle& lifecycle = Lifecycle::Get();

    Time::BeginFrame(seconds);
    MainThreadQueue::RunPosted();
    Scenes::FinishLoads();
    lifecycle.RunStarts();
    RunPhases({Input, InterfaceEvents, ColliderEvents});

    // A short frame may hold no fixed step and a long one several.
    while (Time::NextFixedStep()) {
        lifecycle.RunFixedUpdates();
        RunPhases({Physics});
    }
    RunPhases({AfterPhysics});

    // Again, for behaviours made since the first call, so that they start before their first
    // update.
    lifecycle.RunStarts();
    lifecycle.RunUpdates();
    RunPhases({Services});
    detail::Coroutine::ResumeDue();
    RunPhases({Tweens, Animation, InverseKinematics});
    lifecycle.RunLateUpdates();
    RunPhases({Cameras, Particles, Audio});

    Scenes::FinishUnloads();
    lifecycle.FinishDestruction();
    RunPhases({Layout, Save});
}

Event<>& Application::OnPhase(FramePhase phase) {
    return State().phases.at(static_cast<std::size_t>(phase));
}

const std::filesystem::path& Application::DataFolder() {
    return State().options.dataFolder;
}

bool Application::IsPaused() {
    return State().pause.has_value();
}

void Application::SetPaused(bool paused) {
    // Asking for the present state neither announces nor saves again.
    if (paused == IsPaused()) return;
    if (paused) {
        // The hold's existence is itself the flag that IsPaused reads.
        State().pause.emplace();
    } else {
        State().pause.reset();
    }
    for (Object* root : Scenes::Roots()) Lifecycle::AnnouncePause(*root, paused);
    // A paused program may be killed without another frame.
    RunPhases({FramePhase::Save});
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less brings back the default of 60.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void Application::RequestQuit() {
    // Only sets a flag: the caller of Step has to read it and end the run.
    State().isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().isQuitRequested;
}

}  // namespace engine
