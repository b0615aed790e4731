#pragma once

#include "content/scenes/stage.h"
#include "engine/render/mesh_renderer.h"

// A festival street. Its running track leads along +x from the origin, up a ramp and over a trampoline.
namespace content::post_it {

inline constexpr float kRampStart = 10;
inline constexpr float kTrampolineStart = 12.5f;
inline constexpr float kTrampolineEnd = 16;
inline constexpr float kTrampolineHeight = 0.5f;
inline constexpr float kLandingX = 20.5f;
inline constexpr Vec3 kGiantPlace{kLandingX + 4.2f, 0, 0.35f};

void BuildFairground(Object& parent);
// Answers its bed, whose blend shape 0 sags and 1 springs back.
SkinnedMeshRenderer& BuildTrampoline(Object& parent);

}  // namespace content::post_it
