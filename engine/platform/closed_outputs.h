#pragma once

namespace engine {

// Lets a write to an output that nobody reads any more, as a pipe into a program that has ended or a closed
// terminal, fail rather than end the process with SIGPIPE: whoever writes, the engine's log, a library or the
// graphics driver. Call this before anything writes.
void OutliveClosedOutputs();

}  // namespace engine
