#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/time.h"

namespace sdk {

// How the services write a date: whole seconds since 1970-01-01 UTC.
inline std::int64_t SecondsSince1970(engine::Calendar::Instant instant = engine::Calendar::Now()) {
    return std::chrono::floor<std::chrono::seconds>(instant.time_since_epoch()).count();
}

}  // namespace sdk
