/*
 * Checks coroutines and tasks that run on the engine's frame loop. A worker behaviour offers small
 * routines that count their progress in one shared counter, and a task that stores its answer or
 * error as text. Tests start them, advance game time by frames or seconds, and read the counter,
 * the text or the log. Routines are tied to the behaviour that starts them and to the one they
 * belong to, whereas tasks are simply called and begin by themselves.
 */
#include <thread>

#include "engine/core/main_thread.h"
#include "engine/core/task.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

class Worker : public Behaviour {
public:
    int steps = 0;
    bool isOpen = false;
    RoutineHandle own;
    std::string outcome;

    // Counts before it waits, so the counter is already 1 when StartRoutine returns.
    Routine Count(float interval, Clock clock = Clock::Game) {
        while (true) {
            ++steps;
            co_await Seconds(interval, clock);
        }
    }

    Routine PassGate() {
        co_await Until([this] { return isOpen; });
        ++steps;
    }

    // Awaits one routine after another, so that a test can end the outer one while the inner one
    // is waiting.
    Routine PassGateThenCount() {
        co_await PassGate();
        co_await Count(1);
    }

    Routine StopItself() {
        // The handle is stored only after StartRoutine returns, so the routine has to wait a frame
        // before it can use it.
        co_await NextFrame();
        own.Stop();
        // Stopping takes hold at the next wait, not in mid-run: this line still counts, and the
        // Count below adds nothing.
        ++steps;
        co_await Count(1);
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Task<int> Answer(float seconds, bool fails) {
        co_await Seconds(seconds);
        ++steps;
        if (fails) throw std::runtime_error("no answer");
        co_return 42;
    }

    // Turns either result into text, so a test can compare an answer and an error in the same way.
    Task<> Ask(Task<int> question) {
        try {
            outcome = std::to_string(co_await question);
        } catch (const std::exception& error) {
            outcome = error.what();
        }
    }
};

class Routines : public EngineTest {
protected:
    Worker& worker = scene.Create("Worker").Add<Worker>();
};

TEST_F(Routines, RunAtOnceAndWaitInGameTime) {
    worker.StartRoutine(worker.Count(0.5f));
    EXPECT_EQ(worker.steps, 1);
    // At 60 frames a second, half a second is 30 frames: nothing after 29, the second count on the
    // next.
    Step(29);
    EXPECT_EQ(worker.steps, 1);
    Step();
    EXPECT_EQ(worker.steps, 2);

    Time::SetScale(0.5f);
    // One real second at half speed is half a second of game time, enough for exactly one more
    // count.
    Wait(1);
    EXPECT_EQ(worker.steps, 3);
    Time::SetScale(1);
    app.Step(10);
    EXPECT_EQ(worker.steps, 3) << "one frame's time is capped";
}

TEST_F(Routines, OnlyRealWaitsGoOnWhileTimeIsHeldOrPaused) {
    Worker& real = scene.Create("Real").Add<Worker>();
    worker.StartRoutine(worker.Count(1));
    real.StartRoutine(real.Count(1, Clock::Real));
    {
        const TimeHold ad;
        // Setting the scale during the hold must not lift it.
        Time::SetScale(1);
        Wait(1);
    }
    Application::SetPaused(true);
    Wait(1);
    EXPECT_EQ(worker.steps, 1);
    // One count at the start and one for each of the two real seconds, the held one and the paused
    // one.
    EXPECT_EQ(real.steps, 3);
}

TEST_F(Routines, EndWithTheirRunnerTheirOwnObjectOrTheirHandle) {
    Worker& other = scene.Create("Other").Add<Worker>();
    // The runner and the owner differ here: the worker runs a routine that belongs to the other
    // object, and destroying that object has to end it.
    const RoutineHandle borrowed = worker.StartRoutine(other.Count(0.1f));
    const RoutineHandle stopped = worker.StartRoutine(worker.Count(0.1f));
    const RoutineHandle kept = worker.StartRoutine(worker.PassGateThenCount());
    stopped.Stop();
    // Stopping twice, or through an empty handle, is allowed and does nothing.
    stopped.Stop();
    RoutineHandle().Stop();
    other.GetObject().Destroy();
    Wait(1);
    EXPECT_FALSE(borrowed.IsRunning());
    EXPECT_EQ(worker.steps, 1);

    worker.isOpen = true;
    Step();
    // The stopped routine counted once, the opened gate adds one and the first round of Count adds
    // another.
    EXPECT_EQ(worker.steps, 3);
    // Deactivation ends the routines for good, so activating the object again does not resume
    // them.
    worker.GetObject().SetActive(false);
    worker.GetObject().SetActive(true);
    Wait(2);
    EXPECT_FALSE(kept.IsRunning());
    EXPECT_EQ(worker.steps, 3) << "the awaited routine ends with the one that awaits it";
}

TEST_F(Routines, MayStopThemselvesAndAreLoggedWhenTheyThrow) {
    worker.own = worker.StartRoutine(worker.StopItself());
    worker.StartRoutine(worker.Throw());
    Wait(2);
    EXPECT_EQ(worker.steps, 1);
    EXPECT_EQ(log.TakeErrors("on \"Worker\": boom"), 1);
}

TEST_F(Routines, ATimeLimitDoesNotCancelTheWork) {
    worker.Ask(WithTimeLimit(worker.Answer(1, false), 2));
    Wait(1.1f);
    EXPECT_EQ(worker.outcome, "42");

    worker.Ask(WithTimeLimit(worker.Answer(3, false), 2));
    Wait(2.1f);
    EXPECT_EQ(worker.outcome, "The operation has timed out.");
    Wait(1);
    // The first answer made the counter 1. It reaches 2 only if the second one ran to its end at
    // three seconds, a second after its limit had passed.
    EXPECT_EQ(worker.steps, 2);
}

TEST_F(Routines, AFailedTaskIsLoggedOnlyIfNobodyAwaitsIt) {
    worker.Ask(worker.Answer(0.1f, true));
    Wait(1);
    EXPECT_EQ(worker.outcome, "no answer");
    EXPECT_EQ(log.TakeErrors("no answer"), 0);

    worker.Answer(0.1f, true);
    Wait(1);
    EXPECT_EQ(log.TakeErrors("no answer"), 1);
}

TEST_F(Routines, WorkFromAnotherThreadCompletesATaskOnce) {
    const CompletionSource<int> source;
    worker.Ask(source.GetTask());
    const MainThreadQueue mainThread(worker);
    // Joining first makes sure that both posts are queued, in this order, before the step that
    // runs them. The second completion must then leave the first result in place.
    std::thread([&] {
        mainThread.Post([&source] { source.Complete(1); });
        mainThread.Post([&source] { source.Complete(2); });
    }).join();
    EXPECT_EQ(worker.outcome, "");
    Step();
    EXPECT_EQ(worker.outcome, "1");
    EXPECT_EQ(source.GetTask().Get(), 1);
}

}  // namespace
