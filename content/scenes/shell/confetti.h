#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace content::screens {

// Confetti that bursts over the whole picture of an overlay camera, which this sets up to see nothing else.
engine::ParticleSystem& AddConfetti(engine::Camera& camera);

}  // namespace content::screens
