#pragma once

#include <optional>
#include <string>

// A real HTTP server on a free loopback port. It has no thread: call Serve between frames.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    // Such as "http://127.0.0.1:40123".
    std::string Address() const;
    // Waits a moment for a connection or a request, and answers if there is one.
    void Serve(int status, const std::string& body);
    // The first line of the last request that was answered.
    const std::string& RequestLine() const { return requestLine; }

private:
    int listener = -1;
    int port = 0;
    std::optional<int> client;
    std::string received;
    std::string requestLine;
};
