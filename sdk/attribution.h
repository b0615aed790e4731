#pragma once

#include <string>

namespace sdk {

struct AttributionConfig {
    enum class Environment { Sandbox, Production };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool suppressesLog = false;
    bool sendsInBackground = false;
    bool tracksPreinstalls = false;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

// Tells the marketing team which campaign brought a player, and what came of it.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void TrackAdRevenue(const std::string& source, const std::string& payload) = 0;
    // Both are empty while the service does not know them.
    virtual std::string DeviceId() const = 0;
    virtual std::string AdvertisingId() const = 0;
};

}  // namespace sdk
