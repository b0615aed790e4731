/*
 * Shows touch gestures with a hand and a touch ring that move together in an endless loop. Every
 * hint goes through one builder, which adds a dotted trail if the finger travels, a caption above
 * the path, and the behaviour that poses hand and ring. The public functions differ just in the
 * path and in how long the finger stays down. All positions are relative to the hint's own object,
 * which sits at the placement.
 */
#include "content/art/widgets/hints.h"

#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/shapes.h"

namespace art {

using namespace engine;

namespace {

constexpr float kHandSize = 112;
// Where the fingertip is in the emoji's picture.
constexpr Vec2 kFingertip{0.41f, 0.88f};
constexpr float kDotSpacing = 26;

// Comes down at `from`, stays down while it moves to `to`, lifts, and starts again.
class Gesture : public Behaviour {
public:
    Ref<Object> hand;
    Ref<Object> cursor;
    Vec2 from;
    Vec2 to;
    // Must be above zero, because the carrying phase is a smoothstep of this length.
    float downSeconds = 0;
    bool bothWays = false;

protected:
    // Restarts the loop and poses at once, so that a hint shown again does not flash up in its old
    // pose. `hand` and `cursor` must be set by then.
    void OnEnable() override {
        time = 0;
        Pose();
    }

    void Update() override {
        // Unscaled time keeps the hint going while the game is slowed or paused. One round is
        // landing, staying down, lifting and resting: 0.84 seconds for a tap that is down for 0.1.
        time = std::fmod(time + Time::UnscaledDelta(), 2 * kStrokeSeconds + downSeconds + kRestSeconds);
        Pose();
    }

private:
    static constexpr float kStrokeSeconds = 0.22f;
    static constexpr float kRestSeconds = 0.3f;
    static constexpr float kLiftedScale = 1.25f;

    // Each phase is a ramp from 0 to 1 over its own stretch of the round, and the pose is a mix of
    // these ramps. At the end of a round the pose equals that at its start, so the loop has no
    // jump.
    void Pose() {
        const float liftsAt = kStrokeSeconds + downSeconds;
        const float landed = glm::smoothstep(0.0f, kStrokeSeconds, time);
        const float lifted = glm::smoothstep(liftsAt, liftsAt + kStrokeSeconds, time);
        const float carried = glm::smoothstep(kStrokeSeconds, liftsAt, time);
        const float returned =
            glm::smoothstep(liftsAt + kStrokeSeconds, liftsAt + kStrokeSeconds + kRestSeconds, time);
        // Both ways, the point goes out and back while the finger is down: `carried` at 0.25 gives
        // 0.5, at 0.5 gives 1, and at 1 gives 0. One way, it goes back during the rest, when the
        // hand is up.
        const float along = bothWays ? 1 - std::abs(1 - 2 * carried) : carried - returned;
        const Vec3 point(glm::mix(from, to, along), 0);
        // One while the finger is down and zero while it is up. A zero also scales the ring away,
        // so the way back leaves no touch mark.
        const float pressure = landed - lifted;

        hand->SetLocalPosition(point + Vec3(12, -14, 0) * (1 - pressure));
        hand->SetLocalScale(Vec3(glm::mix(kLiftedScale, 1.0f, pressure)));
        cursor->SetLocalPosition(point);
        cursor->SetLocalScale(Vec3(pressure * (1 + 0.07f * std::sin(14 * time))));
    }

    float time = 0;
};

void AddTrail(Object& hint, Vec2 from, Vec2 to, bool bothWays) {
    // A stroke of 220 gets 8 steps of 27.5. The last dot stops one step short of the end, where
    // the arrowhead goes; with two arrowheads the first dot is left out as well.
    const int steps = std::max(2, static_cast<int>(glm::distance(from, to) / kDotSpacing));
    for (int i = bothWays ? 1 : 0; i < steps; ++i) {
        AddPanel(hint, "Dot", {.at = glm::mix(from, to, static_cast<float>(i) / steps), .size = {10, 10}},
                 {.radius = 5, .border = 2.5f, .borderColor = palette::kInk});
    }
    // The head is drawn pointing right and then turned to its direction. The smaller white face on
    // top leaves a dark rim.
    const auto addArrowhead = [&](Vec2 at, Vec2 direction) {
        Object& head = AddPolygon(hint, "Arrow", {.at = at}, {{-11, -20}, {22, 0}, {-11, 20}}, palette::kInk)
                           .GetObject();
        AddPolygon(head, "Face", {}, {{-7.5f, -13.5f}, {15, 0}, {-7.5f, 13.5f}}, palette::kWhite);
        head.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
    };
    addArrowhead(to, to - from);
    if (bothWays) addArrowhead(from, from - to);
}

struct GestureOptions {
    Vec2 from;
    Vec2 to;
    float downSeconds = 0;
    bool bothWays = false;
};

Object& Hint(Object& hud, std::string name, const Placement& placement, std::string caption,
             const GestureOptions& options) {
    // Keeps the gesture from waking as soon as it is added, when its hand and cursor are still
    // unset.
    const WakeLater untilWired;
    Object& hint = AddRect(hud, std::move(name), placement);
    hint.Add<CanvasGroup>();
    if (options.from != options.to) AddTrail(hint, options.from, options.to, options.bothWays);
    if (!caption.empty()) {
        const Vec2 above{(options.from.x + options.to.x) / 2, std::max(options.from.y, options.to.y) + 68};
        Label(hint, std::move(caption), {.at = above}, 32);
    }
    Object& cursor = TapCursor(hint);
    Object& hand = PointingHand(hint);

    auto& gesture = hint.Add<Gesture>();
    gesture.cursor = cursor;
    gesture.hand = hand;
    gesture.from = options.from;
    gesture.to = options.to;
    gesture.downSeconds = options.downSeconds;
    gesture.bothWays = options.bothWays;
    return hint;
}

}  // namespace

Object& PointingHand(Object& parent, const Placement& placement) {
    Object& hand = AddRect(parent, "Hand", placement);
    // The pivot puts the fingertip on the parent's origin, so that tilting the icon or scaling the
    // hand leaves the fingertip in place.
    Icon(hand, "👆", {.size = Vec2(kHandSize), .pivot = kFingertip}, 22);
    return hand;
}

Object& TapCursor(Object& parent, const Placement& placement) {
    const PanelStyle halo{.radius = 100,
                          .top = palette::kWhite.WithAlpha(0.4f),
                          .border = 9,
                          .borderColor = palette::kInk.WithAlpha(0.55f)};
    Object& cursor = AddPanel(parent, "Cursor", OrSized(placement, {64, 64}), halo).GetObject();
    // The negative inset makes the white ring reach 2 units past the halo on each side.
    AddPanel(cursor, "Ring", Stretched(-2, -2),
             {.radius = 100, .top = palette::kWhite.WithAlpha(0), .border = 5});
    AddPanel(cursor, "Dot", {.size = {28, 28}}, {.radius = 14});
    return cursor;
}

Object& TappingHint(Object& hud, const Placement& placement, std::string caption) {
    return Hint(hud, "TappingHint", placement, std::move(caption), {.downSeconds = 0.1f});
}

Object& HoldHint(Object& hud, const Placement& placement, std::string caption) {
    return Hint(hud, "HoldHint", placement, std::move(caption), {.downSeconds = 1.5f});
}

Object& SwipeHint(Object& hud, const Placement& placement, Vec2 stroke, bool bothWays, std::string caption) {
    return Hint(hud, "SwipeHint", placement, std::move(caption),
                {-stroke / 2.0f, stroke / 2.0f, bothWays ? 1.5f : 0.5f, bothWays});
}

Object& DragHint(Object& hud, const Placement& placement, Vec2 offset, std::string caption) {
    return Hint(hud, "DragHint", placement, std::move(caption), {.to = offset, .downSeconds = 1.1f});
}

}  // namespace art
