#pragma once

#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far a move has come when that fraction of its time has passed: 0 at 0 and 1 at 1.
float Eased(Ease ease, float fraction);

// A smooth curve through keys, given in order of time. It is level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    float At(float time) const;

    std::vector<Key> keys;
};

}  // namespace engine
