/*
 * Holds the consent snapshot that is passed to callbacks; every flag starts as false.
 */
#pragma once

#include <string>

namespace framework {

struct GdprConsent {
    bool IsGdprApplicable = false;
    bool IsGdprShown = false;
    bool IsAdsConsentGiven = false;
    bool IsAnalyticsConsentGiven = false;

    std::string ToString() const;
};

}  // namespace framework
