#pragma once

namespace sdk {

// Puts a small "Debug" button on the screen for the rest of the run. It opens the panel that lists the
// options of every registered DebugPage.
void EnableDebugPanel();

}  // namespace sdk
