/*
 * Keeps each sprite renderer on a shared roster for as long as it is enabled.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/roster.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    Roster<SpriteRenderer>::Add(*this);
}

void SpriteRenderer::OnDisable() {
    Roster<SpriteRenderer>::Remove(*this);
}

}  // namespace engine
