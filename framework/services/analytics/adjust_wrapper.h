#pragma once

#include <string>

namespace framework {

// The attribution service.
class AdjustWrapper {
public:
    // Takes the app token from the stored settings asset, not from the run's copy.
    static void Init();
    static void TrackEvent(const std::string& eventToken);

    // Revenue is in US dollars.
    static void TrackMaxAdRevenue(double revenue, const std::string& networkName, const std::string& adUnit,
                                  const std::string& placement);
    static void TrackIronsourceAdRevenue(double revenue, const std::string& networkName,
                                         const std::string& adUnit, const std::string& placement);
    static void TrackBeaconAdRevenue(double revenue, const std::string& networkName,
                                     const std::string& adUnit, const std::string& placement);
    static void TrackMopubAdRevenue(const std::string& payload);

    // Both give the text "null" while the service does not know.
    static std::string GetAdjustDeviceId();
    static std::string GetIDFA();
};

}  // namespace framework
