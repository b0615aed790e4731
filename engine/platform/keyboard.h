#pragma once

namespace engine {

// Keys are named by the character on them, letters in lower case.
namespace Keyboard {

bool WentDown(char key);

// For the window and for tests. It takes effect in the next frame.
void Press(char key);

}  // namespace Keyboard
}  // namespace engine
