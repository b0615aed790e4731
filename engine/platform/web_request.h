#pragma once

#include <string>

#include "engine/core/task.h"

namespace engine {

struct WebResponse {
    enum class Result { Success, ConnectionError, ProtocolError, DataProcessingError };

    Result result = Result::ConnectionError;
    int status = 0;
    std::string text;
    // Empty on success.
    std::string error;
};

// Fetches an http or https address, checking the server's certificate. The transfer advances a little in
// each frame and never blocks one. Fails with TimeoutError, and hangs up, after that many unscaled seconds;
// anything else that goes wrong, an answer of more than a few megabytes included, is in the response.
Task<WebResponse> WebGet(std::string url, float timeLimit);

}  // namespace engine
