#include "engine/platform/web_request.h"

#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using WebRequest = EngineTest;

TEST_F(WebRequest, ReadsNothingButTheWeb) {
    const TemporaryFolder folder;
    folder.Write("private.txt", "secret");
    const Task<WebResponse> request = WebGet("file://" + (folder.Path() / "private.txt").string(), 3);
    Step(10);
    EXPECT_EQ(request.Get().result, WebResponse::Result::ConnectionError);
    EXPECT_EQ(request.Get().text, "");
}

TEST_F(WebRequest, GivesUpOnAServerThatNeverAnswersEvenWhileGameTimeStandsStill) {
    const LoopbackServer server;
    const TimeHold hold;
    const Task<WebResponse> request = WebGet(server.Address(), 1);
    Wait(0.9f);
    EXPECT_FALSE(request.IsDone());
    Wait(0.2f);
    EXPECT_THROW(request.Get(), TimeoutError);
}

}  // namespace
}  // namespace engine
