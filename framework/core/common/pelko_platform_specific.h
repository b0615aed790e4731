#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/platform/device.h"

namespace framework {

// A pair of values of which the running platform picks one.
template <class T>
struct PelkoPlatformSpecific {
    T iOS{};
    T android{};

    // Every platform but Android reads the iOS value, the editor included.
    const T& Value() const {
        return engine::Device::Info().platform == engine::Platform::Android ? android : iOS;
    }

    void SetValue(T value, engine::Platform platform) {
        (platform == engine::Platform::IPhone ? iOS : android) = std::move(value);
    }

    bool operator==(const PelkoPlatformSpecific&) const = default;
};

struct PelkoPlatformSpecificString : PelkoPlatformSpecific<std::optional<std::string>> {
    PelkoPlatformSpecificString() = default;
    PelkoPlatformSpecificString(std::optional<std::string> iOSValue,
                                std::optional<std::string> androidValue) {
        SetValue(std::move(iOSValue), engine::Platform::IPhone);
        SetValue(std::move(androidValue), engine::Platform::Android);
    }

    // The running platform's value, or the empty text when it has none.
    std::string Text() const { return Value().value_or(""); }
};

using PelkoPlatformSpecificInt = PelkoPlatformSpecific<int>;

}  // namespace framework
