/*
 * Combines what is asked of a face into one expression and writes it to the heads' materials and
 * blend shapes. Start picks the first blink; after that LateUpdate advances the timer before
 * Refresh draws, so a frame shows the blink at its current moment. Shown changes nothing, so
 * calling it or Refresh between frames doesn't hurry the blink.
 */
#include "content/art/people/face.h"

#include "content/art/people/face_shader.h"
#include "content/art/shapes/curves.h"
#include "engine/animation/humanoid.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace art {
namespace {

using engine::Expression;

constexpr float kBlinkSeconds = .18f;
constexpr float kShortestStare = 1.8f;
constexpr float kLongestStare = 5;
constexpr int kPuckerShape = 0;

// A weight left out of this list would be neither added nor clamped in Shown. The gazes have their
// own list because they run from -1 to 1.
constexpr float Expression::*kWeights[] = {&Expression::smile, &Expression::angry, &Expression::surprised,
                                           &Expression::sad,   &Expression::kiss,  &Expression::blink,
                                           &Expression::open,  &Expression::tears, &Expression::tongue};
constexpr float Expression::*kGazes[] = {&Expression::gazeX, &Expression::gazeY};

void Accumulate(Expression& sum, const Expression& addition, float share) {
    for (const auto weight : kWeights) sum.*weight += addition.*weight * share;
    for (const auto gaze : kGazes) sum.*gaze += addition.*gaze * share;
}

}  // namespace

Face& Face::MapBlendShape(int shape, Expression shown, float fullWeight) {
    mappings.push_back({shape, shown, fullWeight});
    return *this;
}

Expression Face::Shown() const {
    Expression sum = expression;
    if (humanoid) Accumulate(sum, humanoid->expression, 1);
    for (const Mapping& mapping : mappings) {
        // With `{.angry = 1, .open = .5f}` mapped, a weight of 50 out of 100 adds .5 anger and .25
        // open. `fullWeight` must not be zero, and `blendShapes` must be set once a shape is
        // mapped.
        Accumulate(sum, mapping.shown, blendShapes->GetBlendShapeWeight(mapping.shape) / mapping.fullWeight);
    }
    for (const auto weight : kWeights) sum.*weight = Clamp01(sum.*weight);
    for (const auto gaze : kGazes) sum.*gaze = std::clamp(sum.*gaze, -1.0f, 1.0f);

    // A smile would cancel a frown and leave the mouth flat, so the stronger feelings win.
    const float upset = std::max(sum.angry, sum.sad);
    // The clamping above keeps `1 - upset` from going negative. A resting smile of .6 with anger
    // at .5 leaves .3; surprise removes only the resting smile, not one that was asked for.
    sum.smile = std::max(sum.smile, restingSmile * (1 - sum.surprised)) * (1 - upset);
    sum.blink = std::max(sum.blink, Blink());
    return sum;
}

void Face::Refresh() {
    const Expression shown = Shown();
    for (const auto& head : heads) {
        if (!head) continue;
        ShowExpression(head->material, shown);
        head->SetBlendShapeWeight(kPuckerShape, shown.kiss * engine::SkinnedMeshRenderer::kFullWeight);
    }
}

void Face::Start() {
    // People who stand in different places blink at different times.
    blinkSeed = static_cast<int>(std::fmod(glm::dot(GetObject().Position(), Vec3(731, 97, 389)), 1e6f));
    ScheduleBlink();
}

void Face::LateUpdate() {
    secondsToBlink -= engine::Time::Delta();
    // The timer runs on below zero while the blink plays, and is set again once its .18 seconds
    // are over.
    if (secondsToBlink < -kBlinkSeconds) ScheduleBlink();
    Refresh();
}

// Half a sine wave: the lids are fully shut .09 seconds in and open again at .18.
float Face::Blink() const {
    return blinks && secondsToBlink < 0 ? std::sin(-secondsToBlink / kBlinkSeconds * kHalfTurn) : 0;
}

void Face::ScheduleBlink() {
    // Raising the seed gives each wait a new Scatter value; 0 would mean 1.8 seconds and .5 would
    // mean 3.4.
    secondsToBlink = glm::mix(kShortestStare, kLongestStare, Scatter(blinkSeed++));
}

}  // namespace art
