/*
 * Keeps one run's device details and its three request events together in a DeviceState, which the
 * accessors reach through RunState. OpenUrl, CopyToClipboard and PlayHaptic only raise the
 * matching event, with text first copied into a string; listeners do the work. OpenUrl alone
 * checks its input and can refuse.
 */
#include "engine/platform/device.h"

#include <unistd.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

struct DeviceState {
    DeviceInfo info;
    Event<const std::string&> onOpenUrl;
    Event<const std::string&> onCopyToClipboard;
    Event<HapticPreset> onHaptic;
};

bool IsWebAddress(std::string_view url) {
    const bool hasControlCharacter =
        std::any_of(url.begin(), url.end(), [](unsigned char character) { return character < ' '; });
    return (url.starts_with("http://") || url.starts_with("https://")) && !hasControlCharacter;
}

}  // namespace

DeviceInfo& Device::Info() {
    return RunState<DeviceState>().info;
}

bool Device::IsOnline() {
    return Info().reachability != Reachability::NotReachable;
}

int Device::SystemMemoryMegabytes() {
    constexpr long long kMegabyte = 1024LL * 1024;
    // Widened before multiplying, since the byte total can exceed a 32-bit long: 2097152 pages of
    // 4096 bytes give 8192.
    return Saturate(static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

bool Device::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"{}\": only http and https links are opened.", url);
        return false;
    }
    OnOpenUrl().Raise(std::string(url));
    return true;
}

Event<const std::string&>& Device::OnOpenUrl() {
    return RunState<DeviceState>().onOpenUrl;
}

void Device::CopyToClipboard(std::string_view text) {
    OnCopyToClipboard().Raise(std::string(text));
}

Event<const std::string&>& Device::OnCopyToClipboard() {
    return RunState<DeviceState>().onCopyToClipboard;
}

void Device::PlayHaptic(HapticPreset preset) {
    OnHaptic().Raise(preset);
}

Event<HapticPreset>& Device::OnHaptic() {
    return RunState<DeviceState>().onHaptic;
}

std::string_view ToString(Reachability reachability) {
    switch (reachability) {
        case Reachability::NotReachable: return "NotReachable";
        case Reachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        // Leaves the switch for the final return, so a value outside the enum gets this name too.
        case Reachability::ReachableViaLocalAreaNetwork: break;
    }
    return "ReachableViaLocalAreaNetwork";
}

}  // namespace engine
