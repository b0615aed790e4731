#pragma once

#include <functional>
#include <vector>

#include "game/minigames/common/mini_game.h"

namespace engine {
class SkinnedMeshRenderer;
}

// Small pieces of stagecraft that many mini-games share.
namespace MiniGames {

using ObjectList = std::vector<Ref<Object>>;

// Springs a banner up to that scale in 0.5 s, shows it for a second, and shrinks it away in 0.5 s.
Tween PopUp(Object& banner, float scale = 1);

// Eases a weight, which is a field of `owner`, in and out to `end`, and hands each value to `apply`.
Tween TweenWeight(const Trackable& owner, float& weight, float end, float seconds,
                  std::function<void(float)> apply);

// From the shape's weight when the tween begins.
Tween TweenBlendShape(SkinnedMeshRenderer& mesh, int shape, float weight, float seconds);

// Switches on one entry and leaves the others as they are. Does nothing with an empty list.
void SwitchOnRandom(const ObjectList& objects);

}  // namespace MiniGames
