/*
 * Plays by drawing one gesture after another from a seeded random stream and passing it to the
 * Playthrough's finger. Points are drawn over the whole screen, while one gesture aims at a
 * control that can be pressed just then. Each gesture that puts the finger down also lifts it, so
 * the next starts with the finger up.
 */
#include "tests/playthrough/monkey.h"

#include "engine/ui/queries.h"

namespace playtest {
namespace {

// Count bounds the draw in Act and must stay last; its case there shares the pause of Idle.
enum class Gesture { Tap, Mash, Hold, Swipe, Wander, Button, Idle, Count };

}  // namespace

void Monkey::Act() {
    switch (static_cast<Gesture>(random.Range(0, static_cast<int>(Gesture::Count)))) {
        case Gesture::Tap: game.Tap(AnyPoint()); break;
        case Gesture::Mash: {
            const Vec2 point = AnyPoint();
            // Press lifts a finger that is still down, so each round after the first is a release
            // and a new press. The last press is released after the loop.
            for (int taps = random.Range(2, 9); taps > 0; --taps) game.Press(point);
            game.Release();
            break;
        }
        case Gesture::Hold:
            game.Press(AnyPoint());
            game.Wait(random.Range(0.2f, 2.5f));
            game.Release();
            break;
        case Gesture::Swipe: {
            const Vec2 from = AnyPoint();
            const Vec2 to = AnyPoint();
            game.Drag(from, to, random.Range(0.03f, 0.4f));
            break;
        }
        case Gesture::Wander:
            game.Press(AnyPoint());
            for (int leg = 0; leg < 3; ++leg) game.MoveTo(AnyPoint(), 0.3f);
            game.Release();
            break;
        case Gesture::Button: PressAnyControl(); break;
        case Gesture::Idle:
        case Gesture::Count: game.Wait(random.Range(0.1f, 1.0f)); break;
    }
}

void Monkey::ActFor(float seconds) {
    // The limit is in real time and is looked at between gestures, so the last one may run past
    // it.
    const double end = Time::Now(Clock::Real) + seconds;
    while (Time::Now(Clock::Real) < end) Act();
}

Vec2 Monkey::AnyPoint() {
    // Drawn before y in its own statement, so that a seed gives the same points whatever the order
    // of evaluation.
    const float x = random.Value();
    return Playthrough::ScreenPoint(x, random.Value());
}

void Monkey::PressAnyControl() {
    const std::vector<Control*> controls = PressableControls();
    // Even with nothing to press, a frame passes, so the game can move on.
    if (controls.empty()) return game.Step();
    const Control& control = *controls[random.Range(0, static_cast<int>(controls.size()))];
    // Worked out once: later taps hit the same place even if the control has moved.
    const Vec2 point = Playthrough::ScreenPointOf(control.GetObject());
    for (int taps = random.Range(1, 4); taps > 0; --taps) game.Tap(point);
}

}  // namespace playtest
