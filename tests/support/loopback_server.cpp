/*
 * Answers HTTP requests from the test's own thread, one connection at a time. Each Serve call goes
 * as far as it can without waiting long: it accepts a client, reads once, and answers once a blank
 * line ends the request. An unfinished request stays in received for the next call.
 */
#include "tests/support/loopback_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace {

bool IsReadable(int socket) {
    constexpr int kPatienceMs = 20;
    pollfd request{.fd = socket, .events = POLLIN};
    return poll(&request, 1, kPatienceMs) > 0;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Or a proxy in the environment would get the requests.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (bind(listener, generic, length) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, generic, &length) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    if (client) close(*client);
    close(listener);
}

std::string LoopbackServer::Address() const {
    return fmt::format("http://127.0.0.1:{}", port);
}

void LoopbackServer::Serve(int status, const std::string& body) {
    if (!client && IsReadable(listener)) client = accept(listener, nullptr, nullptr);
    if (!client || !IsReadable(*client)) return;

    std::array<char, 4096> bytes;
    received.append(bytes.data(), std::max<ssize_t>(read(*client, bytes.data(), bytes.size()), 0));
    if (!received.ends_with("\r\n\r\n")) return;

    requestLine = received.substr(0, received.find('\r'));
    received.clear();
    const std::string answer = fmt::format(
        "HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
    // Without MSG_NOSIGNAL, a client that has gone would end the test program with SIGPIPE.
    send(*client, answer.data(), answer.size(), MSG_NOSIGNAL);
    // Empties client so that the next call accepts anew and the destructor does not close it
    // again.
    close(*std::exchange(client, std::nullopt));
}
