#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

// The machinery behind the handles of tween.h.
namespace engine::detail {

// Something with a length that can be played to a point in time, with a delay and loops around it.
class Timeline {
public:
    explicit Timeline(const Trackable& owner) : owner(owner) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    virtual ~Timeline() = default;

    bool IsAlive() const { return !isOver && owner && (target || !target.WasSet()); }
    // With delay and loops; infinite for an endless one.
    double TotalLength() const;

    // Plays to a time that counts from before the delay, and answers whether that is its end.
    // It stops short if a callback kills `root`, the outermost timeline that it is part of.
    bool PlayTo(double time, const Timeline& root);
    // Puts the start values back, without callbacks.
    void Rewind();
    virtual void MakeRelative() = 0;

    Owner owner;
    Owner target;
    TweenId id;
    Ease ease = kDefaultEase;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    double elapsed = 0;
    std::uint64_t firstFrame = 0;
    bool isOver = false;
    bool isInSequence = false;

protected:
    virtual double LoopLength() const = 0;
    virtual void PlayWithinLoop(double time, const Timeline& root) = 0;
    virtual void RewindLoop() = 0;

    long long loop = 0;

private:
    long long LastLoop() const;
    void PlayLoopTo(double time, const Timeline& root);

    bool isAtEnd = false;
};

class ValueTimeline final : public Timeline {
public:
    ValueTimeline(const Trackable& owner, float seconds, std::function<TweenApplier(bool)> begin)
        : Timeline(owner), length(seconds > 0 ? seconds : 0), begin(std::move(begin)) {}

    void MakeRelative() override { isRelative = true; }

private:
    double LoopLength() const override { return length; }
    void PlayWithinLoop(double time, const Timeline& root) override;
    void RewindLoop() override;

    double length;
    std::function<TweenApplier(bool)> begin;
    TweenApplier apply;
    bool isRelative = false;
};

class SequenceTimeline final : public Timeline {
public:
    using Timeline::Timeline;

    void Append(std::shared_ptr<Timeline> tween);
    void Join(std::shared_ptr<Timeline> tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void MakeRelative() override;

private:
    enum class Progress { NotReached, Playing, Passed };

    // Either a tween or a callback.
    struct Step {
        double start = 0;
        std::shared_ptr<Timeline> tween;
        std::function<void()> callback;
        Progress progress = Progress::NotReached;
    };

    double LoopLength() const override { return length; }
    void PlayWithinLoop(double time, const Timeline& root) override;
    void RewindLoop() override;
    static void PlayForwards(Step& step, double time, const Timeline& root);
    static void PlayBackwards(Step& step, double time, const Timeline& root);

    std::vector<Step> steps;
    double length = 0;
    double lastAppendedAt = 0;
    double playhead = 0;
};

}  // namespace engine::detail
