#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/quality.h"

namespace app {

// The words that `--quality` takes.
inline const std::map<std::string, engine::Quality> kQualityNames{{"full", engine::Quality::Full},
                                                                  {"fast", engine::Quality::Fast}};

// Does what the command line asks, and gives the program's exit code. A failure is one line on the terminal.
int RunCommandLine(int argc, char** argv);

}  // namespace app
