/*
 * Queues pointer input as it arrives and replays it in the Input phase, only as much as one frame
 * can report. BeginFrame applies it to raw, then derives game from that, blank but for its
 * position while a press is swallowed. A later Swallow in the frame changes game and leaves raw to
 * the interface.
 */
#include "engine/platform/pointer.h"

#include <deque>

#include "engine/core/application.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

class PointerSystem : public Trackable {
public:
    enum class Action { Press, Move, Release };

    PointerSystem() { Application::OnPhase(FramePhase::Input).Add(*this, &PointerSystem::BeginFrame); }

    void Queue(Action action, const Vec2& position) { queue.push_back({action, position}); }

    void Swallow() {
        // A press that began in this frame vanishes whole; an earlier one ends with wentUp.
        // Counting game.wentUp lets a second call in the same frame keep that release.
        const bool gameSawPress = (game.isHeld || game.wentUp) && !game.wentDown;
        game = {.position = game.position, .wentUp = gameSawPress};
        isSwallowed = true;
    }

    PointerState raw;
    PointerState game;

private:
    struct Input {
        Action action;
        Vec2 position;
    };

    // With Press, Move, Release queued, the first frame takes the Press and the next takes the
    // other two. With Press, Release, Press, the first frame takes the tap and the second Press
    // waits.
    void BeginFrame() {
        raw.wentDown = raw.wentUp = false;
        // Whatever follows a release belongs to the next touch, and so to the next frame.
        while (!queue.empty() && !raw.wentUp && !IsMoveAfterPress(queue.front())) {
            Apply(queue.front());
            queue.pop_front();
        }

        // Cleared by the next press and not by the release, so that the release's own frame is
        // still hidden from the game.
        if (raw.wentDown) isSwallowed = false;
        game = isSwallowed ? PointerState{.position = game.position} : raw;
        if (Application::IsPaused()) {
            Swallow();
            raw.wentDown = false;
        }
    }

    // The frame of a press reports where the press landed, so that a fast swipe keeps its whole length.
    bool IsMoveAfterPress(const Input& input) const { return raw.wentDown && input.action == Action::Move; }

    void Apply(const Input& input) {
        // A release is queued with an empty position, so the last known one stays.
        if (input.action != Action::Release) raw.position = input.position;
        if (input.action == Action::Press && !raw.isHeld) raw.wentDown = raw.isHeld = true;
        if (input.action == Action::Release && raw.isHeld) {
            raw.isHeld = false;
            raw.wentUp = true;
        }
    }

    std::deque<Input> queue;
    bool isSwallowed = false;
};

PointerSystem& System() {
    return RunState<PointerSystem>();
}

}  // namespace

Vec2 Pointer::Position() {
    return System().game.position;
}

bool Pointer::WentDown() {
    return System().game.wentDown;
}

bool Pointer::IsHeld() {
    return System().game.isHeld;
}

bool Pointer::WentUp() {
    return System().game.wentUp;
}

const PointerState& Pointer::Raw() {
    return System().raw;
}

void Pointer::Swallow() {
    System().Swallow();
}

void Pointer::Press(const Vec2& position) {
    System().Queue(PointerSystem::Action::Press, position);
}

void Pointer::Move(const Vec2& position) {
    System().Queue(PointerSystem::Action::Move, position);
}

void Pointer::Release() {
    System().Queue(PointerSystem::Action::Release, {});
}

}  // namespace engine
