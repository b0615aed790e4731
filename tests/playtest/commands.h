#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/render/quality.h"
#include "tests/playthrough/playthrough.h"

// The commands of the playtest program. Each prints JSON lines and gives the exit code.
namespace playtest {

struct CommonOptions {
    PlayOptions play;
    // Empty: no pictures are taken.
    std::filesystem::path shots;
    float secondsBetweenShots = 0.5f;
    std::optional<Quality> quality;
};

int List();
// An empty goal is the level's first route.
int Play(const CommonOptions& options, const std::string& level, const std::string& goal);
int Script(const CommonOptions& options, const std::string& level);
int Campaign(const CommonOptions& options, int levels);
int RunMonkey(const CommonOptions& options, float minutes);
struct BenchOptions {
    CommonOptions common;
    // Otherwise, only a level's first variant is played.
    bool everyVariant = false;
    // Adds the shader uses that a level drew to its list in data/shader_uses.json.
    bool listShaders = false;
};

// An empty name stands for every level. Fails if a level drew a shader use that its list lacks.
int Bench(const BenchOptions& bench, const std::string& level);

void PrintLine(const nlohmann::ordered_json& line);
// To two decimal places.
double Rounded(double value);

}  // namespace playtest
