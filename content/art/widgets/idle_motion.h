#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

// Endless small movements that keep an interface alive. They are no tweens, so they go on when a level's end
// kills those. Each owns what it moves: give it an object whose scale, height or turn nothing else sets.
namespace art {

class IdleMotion : public engine::Behaviour {
public:
    enum class Kind { Pulse, Bob, Sway, Spin };

    Kind kind = Kind::Pulse;
    float amount = 0;
    float period = 1;

protected:
    void Update() override;

private:
    float phase = 0;
    float appliedHeight = 0;
};

void Pulse(engine::Object& object, float share = 0.05f, float period = 1.1f);
void Bob(engine::Object& object, float height = 5, float period = 1.2f);
void Sway(engine::Object& object, float degrees = 7, float period = 1.8f);
// Clockwise.
void Spin(engine::Object& object, float secondsPerTurn = 24);

}  // namespace art
