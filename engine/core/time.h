#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Game time follows the time scale and can stand still; real time always goes on.
enum class Clock { Game, Real };

namespace Time {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestFrame = 0.1f;

// Seconds of game time that this frame covers; kFixedStep inside a fixed step.
float Delta();
float UnscaledDelta();
// Seconds since the run began.
double Now(Clock clock = Clock::Game);
std::uint64_t FrameCount();

float Scale();
void SetScale(float scale);
// Whether a TimeHold exists.
bool IsHeld();

// The part of a fixed step that has passed since the last one, from 0 to 1.
float FixedStepFraction();

// Called by the Application.
void BeginFrame(float realSeconds);
// Enters the next fixed step that is due, or leaves the last one and answers false.
bool NextFixedStep();

}  // namespace Time

// Game time stands still while one of these exists, whatever the time scale is set to meanwhile.
class TimeHold {
public:
    TimeHold();
    TimeHold(const TimeHold&) : TimeHold() {}
    TimeHold& operator=(const TimeHold&) = default;
    ~TimeHold();
};

// The date and time, in UTC. It starts at a fixed date and moves with real time unless told otherwise.
namespace Calendar {

using Instant = std::chrono::system_clock::time_point;

Instant Now();
void Set(Instant now);
void FollowSystemClock();

}  // namespace Calendar

}  // namespace engine
