/*
 * Rethrows a stored exception to read its message, and logs it under the owner's description, or
 * as unhandled if the owner is unset or gone. The error must not be null.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace engine {

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

void LogFailure(const Owner& culprit, const std::exception_ptr& error) {
    if (culprit) {
        Log::Error("{}: {}", culprit->Describe(), MessageOf(error));
    } else {
        Log::Error("Unhandled exception: {}", MessageOf(error));
    }
}

}  // namespace engine
