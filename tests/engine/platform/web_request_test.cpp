/*
 * Web requests are tried against a local file, a server with a self-signed certificate and a
 * server that does not answer. Each test steps the application until the request's task is done or
 * its time is up, then looks at the outcome.
 */
#include "engine/platform/web_request.h"

#include <cstdio>
#include <thread>

#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using WebRequest = EngineTest;

TEST_F(WebRequest, ReadsNothingButTheWeb) {
    const TemporaryFolder folder;
    folder.Write("private.txt", "secret");
    // The file exists and can be read, so the error comes from refusing the scheme.
    const Task<WebResponse> request = WebGet("file://" + (folder.Path() / "private.txt").string(), 3);
    Step(10);
    EXPECT_EQ(request.Get().result, WebResponse::Result::ConnectionError);
    EXPECT_EQ(request.Get().text, "");
}

TEST_F(WebRequest, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    const TemporaryFolder folder;
    // The server names its port and ends after one connection.
    const std::string command = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-keyout key.pem -out server.pem 2>/dev/null && "
        "timeout 60 openssl s_server -key key.pem -cert server.pem -no_dhe -www -naccept 1 "
        "-accept 127.0.0.1:0 2>/dev/null",
        folder.Path().string());
    // pclose waits for the command to end, which the single connection or the timeout of 60
    // seconds sees to.
    const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(command.c_str(), "r"), pclose);
    int port = 0;
    ASSERT_EQ(std::fscanf(server.get(), "ACCEPT 127.0.0.1:%d", &port), 1) << "openssl did not start";

    // A proxy named in the environment would otherwise be asked for the loopback address.
    setenv("no_proxy", "127.0.0.1", 1);
    const Task<WebResponse> request = WebGet(fmt::format("https://127.0.0.1:{}", port), 600);
    while (!request.IsDone()) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(request.Get().result, WebResponse::Result::ConnectionError);
    EXPECT_NE(request.Get().error.find("certificate"), std::string::npos) << request.Get().error;
}

TEST_F(WebRequest, GivesUpOnAServerThatNeverAnswersEvenWhileGameTimeStandsStill) {
    const LoopbackServer server;
    const TimeHold hold;
    const Task<WebResponse> request = WebGet(server.Address(), 1);
    // Just short of the limit of 1 second; the next wait passes it, at 1.1.
    Wait(0.9f);
    EXPECT_FALSE(request.IsDone());
    Wait(0.2f);
    EXPECT_THROW(request.Get(), TimeoutError);
}

}  // namespace
}  // namespace engine
