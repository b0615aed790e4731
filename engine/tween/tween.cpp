/*
 * Keeps the running tweens, advances them once a frame and implements the handles through which
 * callers set them up. The system's list shares ownership of the timelines, while a handle has
 * just a weak pointer, so a call on a finished tween finds nothing to change. New timelines wait
 * for the next frame, which leaves time to chain settings or move them into a sequence. Killing
 * sets a flag; the entry itself goes at the end of a later Advance, so callbacks can kill and add
 * tweens while the list is being walked.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/run_state.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace {

using detail::SequenceTimeline;
using detail::Timeline;

// A step is played by its sequence, so advancing it here as well would run it twice.
bool RunsOnItsOwn(const Timeline& timeline) {
    return !timeline.isInSequence && timeline.IsAlive();
}

class TweenSystem : public Trackable {
public:
    TweenSystem() { Application::OnPhase(FramePhase::Tweens).Add(*this, &TweenSystem::Advance); }

    std::shared_ptr<Timeline> Add(std::shared_ptr<Timeline> timeline) {
        // Also holds back a tween made by a callback during Advance, which the same pass would
        // otherwise reach.
        timeline->firstFrame = Time::FrameCount() + 1;
        return timelines.emplace_back(std::move(timeline));
    }

    template <class Matches>
    void KillIf(Matches matches) {
        for (const auto& timeline : timelines) {
            // Steps are passed over even while they are still in the list. They stop with their
            // sequence, since playing checks that the outermost timeline is alive.
            if (!timeline->isInSequence && matches(*timeline)) timeline->isOver = true;
        }
    }

    template <class Matches>
    int CountIf(Matches matches) const {
        return static_cast<int>(std::count_if(timelines.begin(), timelines.end(), [&](const auto& timeline) {
            // Dead timelines can stay in the list until the next Advance, so they have to be left
            // out of the count.
            return RunsOnItsOwn(*timeline) && matches(*timeline);
        }));
    }

    void Reserve(int count) { timelines.reserve(static_cast<std::size_t>(std::max(count, 0))); }

private:
    void Advance() {
        const std::uint64_t frame = Time::FrameCount();
        const float gameDelta = Time::Delta();
        const float realDelta = Time::UnscaledDelta();
        // By index: a callback may add tweens.
        for (std::size_t index = 0; index < timelines.size(); ++index) {
            // Refers to the timeline itself, not to its place in the list, so it stays valid when
            // a callback's new tween makes the vector reallocate.
            Timeline& timeline = *timelines[index];
            const float delta = timeline.clock == Clock::Game ? gameDelta : realDelta;
            // A clock that stands still leaves its tweens in the list, unmoved and without
            // callbacks.
            if (!RunsOnItsOwn(timeline) || frame < timeline.firstFrame || delta <= 0) continue;
            timeline.elapsed += delta;
            try {
                timeline.PlayTo(timeline.elapsed, timeline);
            } catch (...) {
                // Ends the failed tween without completing it, so that it doesn't throw again next
                // frame, and lets the rest go on.
                timeline.isOver = true;
                LogFailure(timeline.owner, std::current_exception());
            }
        }
        // Also drops timelines that became steps; their sequence now holds them.
        std::erase_if(timelines, [](const auto& timeline) { return !RunsOnItsOwn(*timeline); });
    }

    std::vector<std::shared_ptr<Timeline>> timelines;
};

TweenSystem& System() {
    return RunState<TweenSystem>();
}

// The cast relies on the Sequence constructor, which makes a SequenceTimeline. The result is null
// once the sequence has ended and been removed.
std::shared_ptr<SequenceTimeline> AsSequence(const std::weak_ptr<Timeline>& timeline) {
    return std::static_pointer_cast<SequenceTimeline>(timeline.lock());
}

}  // namespace

Tween::Tween(const Tween& other) {
    // Otherwise the new handle stays empty, and calls on it do nothing.
    if (!CopyScope::IsOpen()) timeline = other.timeline;
}

Tween Tween::Ease(engine::Ease ease) const {
    if (const auto running = timeline.lock()) running->ease = ease;
    return *this;
}

Tween Tween::Ease(Curve curve) const {
    // A curve takes precedence over a named ease, even one set later. It is sampled from 0 to 1,
    // whatever the tween's length in seconds.
    if (const auto running = timeline.lock()) running->curve = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto running = timeline.lock()) running->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    if (const auto running = timeline.lock()) {
        // Counts below 1 play once, except kForever, which repeats without end unless a loop has
        // no length.
        running->loops = count;
        running->loopType = type;
    }
    return *this;
}

Tween Tween::Relative() const {
    // On a sequence this reaches the steps added so far, not those appended later.
    if (const auto running = timeline.lock()) running->MakeRelative();
    return *this;
}

Tween Tween::OnClock(Clock clock) const {
    if (const auto running = timeline.lock()) running->clock = clock;
    return *this;
}

Tween Tween::Id(TweenId id) const {
    if (const auto running = timeline.lock()) running->id = std::move(id);
    return *this;
}

Tween Tween::Target(const Trackable& target) const {
    if (const auto running = timeline.lock()) running->target = target;
    return *this;
}

Tween Tween::OnUpdate(const Trackable& owner, std::function<void()> callback) const {
    if (const auto running = timeline.lock()) running->onUpdate = Owned(owner, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(const Trackable& owner, std::function<void()> callback) const {
    if (const auto running = timeline.lock()) running->onComplete = Owned(owner, std::move(callback));
    return *this;
}

bool Tween::IsRunning() const {
    const auto running = timeline.lock();
    return running && running->IsAlive();
}

void Tween::Kill() const {
    if (const auto running = timeline.lock()) running->isOver = true;
}

Sequence::Sequence(const Trackable& owner) : Tween(System().Add(std::make_shared<SequenceTimeline>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    const auto sequence = AsSequence(timeline);
    // The step's length is read now, so its delay and loops must be set before it is added. Its
    // clock no longer counts, as the sequence passes down its own time.
    if (auto step = tween.timeline.lock(); sequence && step) sequence->Append(std::move(step));
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = AsSequence(timeline);
    if (auto step = tween.timeline.lock(); sequence && step) sequence->Join(std::move(step));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = AsSequence(timeline)) sequence->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (const auto sequence = AsSequence(timeline)) sequence->AppendCallback(std::move(callback));
    return *this;
}

Tween TweenCustom(const Trackable& owner, float seconds, std::function<TweenApplier(bool)> begin) {
    // The list takes ownership, so the tween runs even if the caller drops the handle.
    return Tween(System().Add(std::make_shared<detail::ValueTimeline>(owner, seconds, std::move(begin))));
}

Tween TweenFromTo(const Trackable& owner, float from, float to, float seconds,
                  std::function<void(float)> set) {
    return TweenValue(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween TweenField(const Trackable& owner, float& field, float end, float seconds,
                 std::function<void(float)> apply) {
    // The field is held by reference and must live as long as the owner, whose end stops the
    // tween.
    const auto set = [&field, apply = std::move(apply)](float value) {
        field = value;
        if (apply) apply(value);
    };
    return TweenValue(
        owner, [&field] { return field; }, set, end, seconds);
}

void Tweens::Kill(const TweenId& id) {
    System().KillIf([&id](const Timeline& timeline) { return id.Matches(timeline.id); });
}

void Tweens::KillTarget(const Trackable& target) {
    // Compares addresses, so it finds tweens of this very object and not of an equal one.
    System().KillIf([&target](const Timeline& timeline) { return timeline.target.Get() == &target; });
}

void Tweens::KillAll() {
    System().KillIf([](const Timeline&) { return true; });
}

bool Tweens::IsRunning(const TweenId& id) {
    return System().CountIf([&id](const Timeline& timeline) { return id.Matches(timeline.id); }) > 0;
}

bool Tweens::IsTargetRunning(const Trackable& target) {
    return System().CountIf(
               [&target](const Timeline& timeline) { return timeline.target.Get() == &target; }) > 0;
}

int Tweens::RunningCount() {
    return System().CountIf([](const Timeline&) { return true; });
}

void Tweens::SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one list, hence the sum.
    System().Reserve(SaturatingAdd(tweens, sequences));
}

}  // namespace engine
