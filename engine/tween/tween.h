#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"

namespace engine {

namespace detail {
class Timeline;
}

inline constexpr int kForever = -1;

enum class LoopType {
    Restart,
    Yoyo,         // every second loop plays backwards
    Incremental,  // each loop adds to the last; a sequence restarts instead
};

// A handle to a running tween or sequence, whose settings are chained on in the frame that makes it.
// The tween first moves in the next frame, and ends silently with its owner or its target.
// Dropping the handle changes nothing; using it after the tween has ended does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<detail::Timeline>& timeline) : timeline(timeline) {}
    // The copy of an object must not be able to kill the original's tweens.
    Tween(const Tween& other);
    Tween& operator=(const Tween&) = default;

    // Eases shape single tweens; a sequence always runs at an even pace.
    Tween Ease(engine::Ease ease) const;
    Tween Ease(Curve curve) const;
    // Applies once, before the first loop. Start values are read when it is over.
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    // The end value is an offset from the start value. On a sequence, it holds for every step.
    Tween Relative() const;
    Tween OnClock(Clock clock) const;
    Tween Id(TweenId id) const;
    // What Tweens::KillTarget finds it by. Moves, turns and fades have what they change as target.
    Tween Target(const Trackable& target) const;

    // A callback is skipped once its own owner is gone.
    Tween OnUpdate(const Trackable& owner, std::function<void()> callback) const;
    Tween OnComplete(const Trackable& owner, std::function<void()> callback) const;

    // Also while it is still in its delay.
    bool IsRunning() const;
    // Stops it where it is, without completing it.
    void Kill() const;

protected:
    friend class Sequence;

    std::weak_ptr<detail::Timeline> timeline;
};

// Tweens, pauses and callbacks in a row. Add the steps first and chain the settings after them.
// A tween that is added belongs to the sequence from then on: its own id and target no longer find it.
class Sequence : public Tween {
public:
    explicit Sequence(const Trackable& owner);

    Sequence Append(const Tween& tween) const;
    // Starts together with the step appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    // Fires on every loop.
    Sequence AppendCallback(std::function<void()> callback) const;
};

// Sets the tweened thing for a progress, which is 0 at the start and 1 at the end, and may overshoot.
using TweenApplier = std::function<void(float progress)>;

// The most general tween: `begin` is called once, when it begins, to read the start value.
Tween TweenCustom(const Trackable& owner, float seconds, std::function<TweenApplier(bool isRelative)> begin);

namespace detail {

template <class T>
T Blend(const T& from, const T& to, float progress) {
    return from * (1 - progress) + to * progress;
}
inline Color Blend(const Color& from, const Color& to, float progress) {
    return Color::From(Blend(from.Rgba(), to.Rgba(), progress));
}

template <class T>
T Offset(const T& start, const T& offset) {
    return start + offset;
}
inline Color Offset(const Color& start, const Color& offset) {
    return Color::From(start.Rgba() + offset.Rgba());
}

}  // namespace detail

// Tweens a float, vector or colour from what `get` answers to `end`, handing each value to `set`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(const Trackable& owner, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return TweenCustom(owner, seconds, [get, set, end](bool isRelative) -> TweenApplier {
        const T from = get();
        const T to = isRelative ? detail::Offset(from, end) : end;
        return [set, from, to](float progress) { set(detail::Blend(from, to, progress)); };
    });
}

// Tweens a number between two fixed values.
Tween TweenFromTo(const Trackable& owner, float from, float to, float seconds,
                  std::function<void(float)> set);

// Tweens a field of `owner` from its value, calling `apply`, if given, with each new value.
Tween TweenField(const Trackable& owner, float& field, float end, float seconds,
                 std::function<void(float)> apply = {});

// All the tweens of the run. A kill never completes a tween, and is safe inside a tween's callback.
namespace Tweens {

void Kill(const TweenId& id);
void KillTarget(const Trackable& target);
void KillAll();

bool IsRunning(const TweenId& id);
bool IsTargetRunning(const Trackable& target);
int RunningCount();

// Makes room ahead of time; more are still accepted.
void SetCapacity(int tweens, int sequences);

}  // namespace Tweens
}  // namespace engine
