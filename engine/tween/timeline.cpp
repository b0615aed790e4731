#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>

#include "engine/core/guard.h"

namespace engine::detail {
namespace {

// Frame times are floats, so their sum can fall just short of a moment that they should meet.
constexpr double kTolerance = 1e-5;
constexpr long long kEndless = std::numeric_limits<long long>::max();

}  // namespace

long long Timeline::LastLoop() const {
    if (LoopLength() <= 0) return 0;
    return loops == kForever ? kEndless : std::max(loops, 1) - 1;
}

double Timeline::TotalLength() const {
    if (LastLoop() == kEndless) return std::numeric_limits<double>::infinity();
    return delay + LoopLength() * static_cast<double>(LastLoop() + 1);
}

bool Timeline::PlayTo(double time, const Timeline& root) {
    const double length = LoopLength();
    const double played = time - delay;
    if (played < -kTolerance) return false;
    // A sequence with an endless step is infinitely long, and that times zero is no number.
    const auto loopStart = [&] { return loop == 0 ? 0.0 : length * static_cast<double>(loop); };

    // Every loop on the way is played to its edge, so that none of its callbacks is missed.
    while (loop < LastLoop() && played >= loopStart() + length - kTolerance) {
        PlayLoopTo(length, root);
        if (!root.IsAlive()) return false;
        if (loopType != LoopType::Yoyo) RewindLoop();
        ++loop;
    }
    while (loop > 0 && played < loopStart() - kTolerance) {
        PlayLoopTo(0, root);
        --loop;
    }

    const bool wasAtEnd = isAtEnd;
    isAtEnd = time >= TotalLength() - kTolerance;
    PlayLoopTo(isAtEnd ? length : std::clamp(played - loopStart(), 0.0, length), root);
    if (onUpdate && root.IsAlive() && IsAlive()) onUpdate();
    if (!isAtEnd || !root.IsAlive()) return false;

    // A step that was killed, or whose target has gone, passes in silence.
    if (!IsAlive()) return true;
    // Over before its callback, which may ask whether it still runs or start a successor of its id.
    isOver = !isInSequence;
    if (onComplete && !wasAtEnd) onComplete();
    return true;
}

void Timeline::PlayLoopTo(double time, const Timeline& root) {
    const bool isBackwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (IsAlive()) PlayWithinLoop(isBackwards ? LoopLength() - time : time, root);
}

void Timeline::Rewind() {
    loop = 0;
    isAtEnd = false;
    if (IsAlive()) RewindLoop();
}

void ValueTimeline::PlayWithinLoop(double time, const Timeline&) {
    if (!apply) apply = begin(isRelative);
    const float fraction = length > 0 ? static_cast<float>(time / length) : 1.0f;
    const float earlierLoops = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    apply(earlierLoops + (curve ? curve->At(fraction) : Eased(ease, fraction)));
}

void ValueTimeline::RewindLoop() {
    if (apply) apply(0);
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> tween) {
    lastAppendedAt = length;
    Join(std::move(tween));
}

void SequenceTimeline::Join(std::shared_ptr<Timeline> tween) {
    tween->isInSequence = true;
    length = std::max(length, lastAppendedAt + tween->TotalLength());
    steps.push_back({.start = lastAppendedAt, .tween = std::move(tween)});
}

void SequenceTimeline::AppendInterval(float seconds) {
    lastAppendedAt = length;
    length += std::max(0.0f, seconds);
}

void SequenceTimeline::AppendCallback(std::function<void()> callback) {
    lastAppendedAt = length;
    steps.push_back({.start = length, .callback = std::move(callback)});
}

void SequenceTimeline::MakeRelative() {
    for (const Step& step : steps) {
        if (step.tween) step.tween->MakeRelative();
    }
}

void SequenceTimeline::PlayWithinLoop(double time, const Timeline& root) {
    const bool isForwards =
        time > playhead || (time == playhead && !(loopType == LoopType::Yoyo && loop % 2 == 1));
    playhead = time;
    for (std::size_t index = 0; index < steps.size() && root.IsAlive() && IsAlive(); ++index) {
        if (isForwards) {
            PlayForwards(steps[index], time, root);
        } else {
            PlayBackwards(steps[steps.size() - 1 - index], time, root);
        }
    }
}

void SequenceTimeline::PlayForwards(Step& step, double time, const Timeline& root) {
    if (step.progress == Progress::Passed || time < step.start - kTolerance) return;
    if (step.tween) {
        step.progress = step.tween->PlayTo(time - step.start, root) ? Progress::Passed : Progress::Playing;
    } else {
        step.progress = Progress::Passed;
        Guarded(root.owner, step.callback);
    }
}

void SequenceTimeline::PlayBackwards(Step& step, double time, const Timeline& root) {
    const double end = step.start + (step.tween ? step.tween->TotalLength() : 0.0);
    if (step.progress == Progress::NotReached || time > end + kTolerance) return;
    step.progress = time <= step.start + kTolerance ? Progress::NotReached : Progress::Playing;
    if (step.tween) {
        step.tween->PlayTo(std::max<double>(time - step.start, step.tween->delay), root);
    } else {
        Guarded(root.owner, step.callback);
    }
}

void SequenceTimeline::RewindLoop() {
    playhead = 0;
    // Last step first, so that of two steps on one value the earlier one's start remains.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->tween && step->progress != Progress::NotReached) step->tween->Rewind();
        step->progress = Progress::NotReached;
    }
}

}  // namespace engine::detail
