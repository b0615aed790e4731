#pragma once

#include <array>

#include "content/scenes/stage.h"
#include "engine/core/template.h"

namespace content::omuz {

inline constexpr float kPlayerSpeed = 1.5f;

enum class Role { Wrong, Target, Vip };
// The couples in the order in which they come. The templates' clothes follow it.
inline constexpr std::array kRow{Role::Wrong, Role::Target, Role::Wrong, Role::Wrong, Role::Vip};

// Templates with a Visuals on their root.
Template ManTemplate();
Template WomanTemplate();

}  // namespace content::omuz
