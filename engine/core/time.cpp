/*
 * Advances the run's clocks once a frame and derives fixed steps and the calendar from them.
 * BeginFrame moves real and game time and banks the game time, then NextFixedStep spends the bank
 * one step per call until it answers false. The calendar is an offset from the real clock unless
 * it follows the system's.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Clocks {
    double game = 0;
    double real = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    double unsteppedTime = 0;
    bool isInFixedStep = false;
    // A count rather than a flag, so overlapping holds end only with the last of them.
    int holds = 0;
};

struct CalendarState {
    Calendar::Instant startOfRun =
        std::chrono::sys_days{std::chrono::year{2025} / 1 / 15} + std::chrono::hours{12};
    bool followsSystem = false;
};

Clocks& State() {
    return RunState<Clocks>();
}

Calendar::Instant::duration SinceStartOfRun() {
    return std::chrono::round<Calendar::Instant::duration>(std::chrono::duration<double>(State().real));
}

}  // namespace

float Time::Delta() {
    return State().isInFixedStep ? kFixedStep : State().delta;
}

float Time::UnscaledDelta() {
    return State().unscaledDelta;
}

double Time::Now(Clock clock) {
    return clock == Clock::Game ? State().game : State().real;
}

std::uint64_t Time::FrameCount() {
    return State().frame;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    State().scale = std::max(0.0f, scale);
}

bool Time::IsHeld() {
    return State().holds > 0;
}

float Time::FixedStepFraction() {
    // Stays below 1 only after NextFixedStep has answered false for the frame.
    return static_cast<float>(State().unsteppedTime / kFixedStep);
}

void Time::BeginFrame(float realSeconds) {
    Clocks& clocks = State();
    ++clocks.frame;
    clocks.real += std::max(0.0f, realSeconds);
    // The real clock takes the whole gap, but the deltas are capped. After a stall of 0.5 s, real
    // time moves by 0.5 and game time, at scale 1, by 0.1.
    clocks.unscaledDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    clocks.delta = IsHeld() ? 0.0f : clocks.unscaledDelta * clocks.scale;
    clocks.game += clocks.delta;
    clocks.unsteppedTime += clocks.delta;
}

bool Time::NextFixedStep() {
    Clocks& clocks = State();
    // With 0.05 s banked, two calls answer true and the third false, leaving about 0.01 for the
    // next frame. That last call also clears the flag, without which Delta would go on returning
    // kFixedStep.
    clocks.isInFixedStep = clocks.unsteppedTime >= kFixedStep;
    if (clocks.isInFixedStep) clocks.unsteppedTime -= kFixedStep;
    return clocks.isInFixedStep;
}

TimeHold::TimeHold() {
    ++State().holds;
}

TimeHold::~TimeHold() {
    --State().holds;
}

Calendar::Instant Calendar::Now() {
    const auto& calendar = RunState<CalendarState>();
    return calendar.followsSystem ? std::chrono::system_clock::now()
                                  : calendar.startOfRun + SinceStartOfRun();
}

void Calendar::Set(Instant now) {
    // Subtracts the real time that Now will add back: 90 s into the run, setting 12:00:00 stores a
    // start of 11:58:30.
    RunState<CalendarState>() = {.startOfRun = now - SinceStartOfRun(), .followsSystem = false};
}

void Calendar::FollowSystemClock() {
    RunState<CalendarState>().followsSystem = true;
}

}  // namespace engine
