#pragma once

#include "engine/core/template.h"

// The two templates from which the three people are spawned. Each is built round a seat that faces +z: the
// person is a child that leaves it in the endings, and the targets of eyes and hands stay behind.
namespace content::blind_lick {

// From 0 to 1: how far the disguised player leans over to her left.
inline constexpr const char* kLeanParameter = "lean";
// How far the tongue reaches before it is stretched.
inline constexpr float kTongueLength = 0.2f;

engine::Template ManTemplate();
engine::Template WomanTemplate();

}  // namespace content::blind_lick
