/*
 * Runs one libcurl transfer from inside a coroutine. WebGet starts the library, sets up a Transfer
 * and polls it once a frame until it has an answer or the deadline passes. Arriving bytes collect
 * in the body through the write callback, and curl's result code and the HTTP status then become
 * the WebResponse.
 */
#include "engine/platform/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kLargestAnswer = 4 << 20;
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

class Transfer {
public:
    explicit Transfer(const std::string& url) {
        if (!easy || !multi) throw std::runtime_error("The web client could not start.");
        curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, kMostRedirects);
        // A redirect must not take a checked connection to an unchecked one.
        curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR,
                         url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        // Otherwise hanging up waits for a name lookup that is still under way.
        curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address for the whole transfer, so the object must not move; copying is
        // deleted for that reason as well.
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(multi.get(), easy.get());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle has to leave the multi before either is freed. The members go afterwards in
    // reverse order of declaration, easy first.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    // Nothing while it is still under way.
    std::optional<WebResponse> Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
        // The multi holds a single transfer, so a message appears only when that one has ended,
        // well or badly.
        if (!message) return std::nullopt;
        return ResponseFor(message->data.result);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& received = *static_cast<std::string*>(target);
        // Accepting fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which
        // ResponseFor turns into DataProcessingError. An answer of exactly 4 MiB still passes.
        if (received.size() + count > kLargestAnswer) return 0;
        received.append(bytes, count);
        return count;
    }

    WebResponse ResponseFor(CURLcode code) {
        using enum WebResponse::Result;
        if (code != CURLE_OK) {
            return {.result = code == CURLE_WRITE_ERROR ? DataProcessingError : ConnectionError,
                    .error = curl_easy_strerror(code)};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The body is moved out, so a Transfer can give its answer only once.
        WebResponse response{.result = Success, .status = static_cast<int>(status), .text = std::move(body)};
        if (status >= kFirstErrorStatus) {
            // The text stays, so the page sent with a 404 can be read beside the error.
            response.result = ProtocolError;
            response.error = fmt::format("HTTP status {}", status);
        }
        return response;
    }

    std::string body;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

Task<WebResponse> WebGet(std::string url, float timeLimit) {
    // A static is initialised once, by the first request to get here, and before any handle is
    // made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const double deadline = Time::Now(Clock::Real) + timeLimit;
    Transfer transfer(url);
    while (true) {
        // Asked before the clock is, so an answer that completes in the last frame still counts.
        if (std::optional<WebResponse> response = transfer.Advance()) co_return std::move(*response);
        if (Time::Now(Clock::Real) >= deadline) throw TimeoutError();
        co_await NextFrame();
    }
}

}  // namespace engine
