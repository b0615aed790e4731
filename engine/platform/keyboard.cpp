/*
 * Gathers key presses in one string while the game reads another: the Input phase moves nextFrame
 * into thisFrame and leaves it empty, so a press shows for one frame and then is gone.
 */
#include "engine/platform/keyboard.h"

#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

struct KeyboardState : Trackable {
    KeyboardState() {
        Application::OnPhase(FramePhase::Input).Add(*this, [this] {
            thisFrame = std::exchange(nextFrame, {});
        });
    }

    std::string thisFrame;
    std::string nextFrame;
};

}  // namespace

bool Keyboard::WentDown(char key) {
    return RunState<KeyboardState>().thisFrame.find(key) != std::string::npos;
}

void Keyboard::Press(char key) {
    RunState<KeyboardState>().nextFrame += key;
}

}  // namespace engine
