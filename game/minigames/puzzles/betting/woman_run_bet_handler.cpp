/*
 * Runs a race in which a coin gives one woman a higher pace. Race moves and judges both every
 * frame, and the first to get close to her target decides the bet. EndTimer then lets the race go
 * on for a while, stops it and reports the winner.
 */
#include "game/minigames/puzzles/betting/woman_run_bet_handler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace MiniGames::Betting {

namespace {

// Multiplies a share that is drawn anew each frame between 0.3 and 0.6 per second, so the boosted
// runner is likely but not certain to win.
constexpr float kBoost = 1.4f;
// A runner slows as she nears what she aims at, so she aims this far past the line.
constexpr float kOvershoot = 3;
constexpr float kArrivalDistanceSquared = 0.2f;

}  // namespace

void WomanRunBetHandler::StartBet() {
    const int boosted = FlipCoin();
    runner1 = LineUp(1, *woman1, *animator1, boosted);
    runner2 = LineUp(2, *woman2, *animator2, boosted);
    race = StartRoutine(Race());
}

WomanRunBetHandler::Runner WomanRunBetHandler::LineUp(int option, Object& body, Animator& animator,
                                                      int boosted) const {
    // The target keeps the runner's own x and y and takes only z from the finish, so she runs
    // straight down her lane.
    return {.option = option,
            .body = body,
            .animator = animator,
            .target = {body.Position().x, body.Position().y, finish->Position().z},
            .pace = option == boosted ? kBoost : 1};
}

Routine WomanRunBetHandler::Race() {
    co_await Seconds(1.2f);
    animator1->SetTrigger("Walk");
    animator2->SetTrigger("Walk");
    while (true) {
        Advance(runner1);
        Advance(runner2);
        // If both arrive in the same frame, runner 1 is judged first and wins.
        Judge(runner1, runner2);
        Judge(runner2, runner1);
        // The loop has no end of its own. EndTimer stops it through the race handle.
        co_await NextFrame();
    }
}

void WomanRunBetHandler::Advance(const Runner& runner) const {
    const Vec3 position = runner.body->Position();
    if (position.z <= finish->Position().z) return;
    // A share of the way left, held to 1 so that a long frame cannot carry her beyond her aim. A
    // share of 0.01 with 13 units to go moves her 0.13.
    const float share = std::clamp(Time::Delta() * Random::Range(0.3f, 0.6f) * runner.pace, 0.0f, 1.0f);
    runner.body->SetPosition(glm::mix(position, runner.target - kForward * kOvershoot, share));
}

void WomanRunBetHandler::Judge(Runner& runner, const Runner& rival) {
    const Vec3 way = runner.target - runner.body->Position();
    // The limit is a squared distance, so she arrives about 0.45 units from the target, just short
    // of the line. She still runs on until she crosses it.
    if (runner.hasArrived || glm::dot(way, way) >= kArrivalDistanceSquared) return;
    runner.hasArrived = true;
    runner.animator->SetTrigger(rival.hasArrived ? "Lose" : "Win");
    // Only the first arrival starts the timer, so the bet completes once.
    if (!rival.hasArrived) StartRoutine(EndTimer(runner.option));
}

Routine WomanRunBetHandler::EndTimer(int result) {
    co_await Seconds(2.5f);
    race.Stop();
    CompleteBet(result);
}

}  // namespace MiniGames::Betting
