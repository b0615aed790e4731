#include "tests/game/game_test.h"

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/queries.h"

namespace playtest {
namespace {

std::optional<LogWatch> watch;

class WatchEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { watch.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { watch.reset(); }
};

// After the default printer, so that it is told first of a test's end and can still fail the test.
const bool kIsListening = (testing::UnitTest::GetInstance()->listeners().Append(new WatchEachTest), true);

}  // namespace

LogWatch& TestLog() {
    return watch.value();
}

Box DrawnBounds(Object& root) {
    Box drawn{Vec2(INFINITY), Vec2(-INFINITY)};
    root.ForEachInTree([&](const Object& part) {
        if (!part.IsActive() || !part.Find<Graphic>()) return;
        if (const std::optional<Box> bounds = ScreenBoundsOf(part))
            drawn = {glm::min(drawn.min, bounds->min), glm::max(drawn.max, bounds->max)};
    });
    return drawn;
}

}  // namespace playtest
