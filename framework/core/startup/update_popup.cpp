/*
 * Prepares the update popup's store link and text from the settings and the device, and opens the
 * link for the current platform on request.
 */
#include "framework/core/startup/update_popup.h"

#include "engine/ui/text.h"
#include "framework/core/common/text.h"
#include "framework/core/pelko_framework.h"
#include "framework/core/settings/pelko_framework_settings.h"

namespace framework {

void UpdatePopup::Init() {
    const PelkoFrameworkSettings& settings = PelkoFramework::Settings();
    const engine::DeviceInfo& device = engine::Device::Info();
    storeUrl = {settings.AppStoreLink(settings.AppleStoreId.value_or("")),
                settings.PlayStoreLink(device.applicationId)};
    // The filled text overwrites its own format, so a second Init would find no placeholders left
    // to fill.
    content->text =
        FillPlaceholders(content->text, {device.productName, settings.LatestAppVersion(), storeText.Text()});
}

void UpdatePopup::UpdateApp() {
    engine::Device::OpenUrl(storeUrl.Text());
}

}  // namespace framework
