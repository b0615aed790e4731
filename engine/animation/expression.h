#pragma once

namespace engine {

// What a clip asks of a face. Weights run from 0 to 1; the gaze runs from -1 to 1, toward the person's own
// right and upward.
struct Expression {
    float smile = 0;
    float angry = 0;
    float surprised = 0;
    float sad = 0;
    float kiss = 0;
    float blink = 0;
    float open = 0;
    float tears = 0;
    float tongue = 0;
    float gazeX = 0;
    float gazeY = 0;

    bool operator==(const Expression&) const = default;
};

}  // namespace engine
