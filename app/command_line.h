#pragma once

#include <map>
#include <string>

#include "engine/core/maths.h"
#include "engine/render/quality.h"

namespace app {

// The words that `--quality` takes.
inline const std::map<std::string, engine::Quality> kQualityNames{{"full", engine::Quality::Full},
                                                                  {"fast", engine::Quality::Fast}};

// Reads a size such as 540x960. Throws CLI::ValidationError for anything else.
glm::ivec2 ParseSize(const std::string& text);

// Does what the command line asks, and gives the program's exit code. A failure is one line on the terminal.
int RunCommandLine(int argc, char** argv);

}  // namespace app
