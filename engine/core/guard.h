#pragma once

#include <exception>
#include <string>

#include "engine/core/ref.h"

namespace engine {

std::string MessageOf(const std::exception_ptr& error);
void LogFailure(const Owner& culprit, const std::exception_ptr& error);

// Runs a callback of `owner`. An exception is logged with the owner's name, and the frame goes on.
template <class Callback>
void Guarded(const Owner& owner, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        LogFailure(owner, std::current_exception());
    }
}

}  // namespace engine
