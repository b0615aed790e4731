#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/core/task.h"
#include "sdk/parameters.h"

namespace sdk {

// Values that a server can change. A fetched value is not seen until it is activated; a key that no
// activated fetch defines reads as its default. The tasks fail with BackendError.
class RemoteValues {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteValues() = default;

    virtual engine::Task<> SetDefaults(Parameters defaults) = 0;
    // Values that were fetched less than `cacheExpiry` ago are served again.
    virtual engine::Task<> Fetch(std::chrono::seconds cacheExpiry) = 0;
    // Whether there was anything new to activate.
    virtual engine::Task<bool> Activate() = 0;

    // The empty text for an unknown key.
    virtual std::string GetValue(const std::string& key) const = 0;
    virtual Values AllValues() const = 0;
};

}  // namespace sdk
