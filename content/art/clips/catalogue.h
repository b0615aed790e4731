#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace art::clips {

struct NamedClip {
    std::string name;
    engine::Clip clip;
};

// Every clip of the library and a few variations, for the gallery to draw and the tests to check.
std::vector<NamedClip> Catalogue();

}  // namespace art::clips
