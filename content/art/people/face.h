#pragma once

#include <vector>

#include "engine/animation/expression.h"
#include "engine/core/behaviour.h"

namespace engine {
class Humanoid;
class SkinnedMeshRenderer;
}  // namespace engine

namespace art {

// Shows the sum of what the scene, the playing clip and a mini-game's blend shapes ask of a face. It blinks
// by itself, and wears a slight smile while nothing else is asked.
class Face : public engine::Behaviour {
public:
    // Makes a numbered blend shape of the person's renderers show an expression:
    // `face.MapBlendShape(2, {.angry = 1, .open = .5f})`. The expression is whole at `fullWeight`.
    Face& MapBlendShape(int shape, engine::Expression shown, float fullWeight = 100);

    // What is on the face now, with each weight within its range.
    engine::Expression Shown() const;
    // Shows a change at once; otherwise it shows at the end of the frame.
    void Refresh();

    engine::Expression expression;
    bool blinks = true;
    float restingSmile = .6f;

    // Unset for a head on its own.
    engine::Ref<engine::Humanoid> humanoid;
    // The renderer that keeps the blend shapes' weights for all of the person's outfits.
    engine::Ref<engine::SkinnedMeshRenderer> blendShapes;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> heads;

private:
    struct Mapping {
        int shape;
        engine::Expression shown;
        float fullWeight;
    };

    void Start() override;
    void LateUpdate() override;
    float Blink() const;
    void ScheduleBlink();

    std::vector<Mapping> mappings;
    int blinkSeed = 0;
    float secondsToBlink = 1;
};

}  // namespace art
