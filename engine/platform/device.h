#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class Platform { Android, IPhone, Editor };

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class HapticPreset { Success, Failure, Warning, SoftImpact, MediumImpact, HeavyImpact };

// What the program reports about itself and the device. Whoever starts a run fills it in.
struct DeviceInfo {
    Platform platform = Platform::Android;
    Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
    std::string productName;
    std::string applicationId;
    std::string version = "1.0.0";
    // Fixed, so that nothing can tell one installation from another.
    std::string uniqueId = "local-device";
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";
};

// The device's services. Each request is announced as an event, which the window carries out; a run
// without a window only announces it.
namespace Device {

DeviceInfo& Info();
bool IsOnline();
int SystemMemoryMegabytes();

// Refuses, with a warning, anything but an http or https address.
bool OpenUrl(std::string_view url);
Event<const std::string&>& OnOpenUrl();

void CopyToClipboard(std::string_view text);
Event<const std::string&>& OnCopyToClipboard();

void PlayHaptic(HapticPreset preset);
Event<HapticPreset>& OnHaptic();

}  // namespace Device

std::string_view ToString(Reachability reachability);

}  // namespace engine
