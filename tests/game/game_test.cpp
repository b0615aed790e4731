#include "tests/game/game_test.h"

#include <optional>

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

}  // namespace playtest
