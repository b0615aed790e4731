/*
 * Looks up the link under a tap on the label and opens it, with the product's name as the page
 * title.
 */
#include "framework/services/consent/custom_link_handler.h"

#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "sdk/in_app_browser.h"
#include "sdk/services.h"

namespace framework {

void CustomLinkHandler::Awake() {
    label = GetObject().Get<engine::Text>();
    GetObject().Get<engine::Button>().onClickAt.Add(*this, &CustomLinkHandler::OnPointerClick);
}

void CustomLinkHandler::OnPointerClick(engine::Vec2 screenPoint) {
    const std::string url = label->LinkAt(screenPoint).value_or("");
    // A tap beside the links and a link with an empty target both end here.
    if (url.empty()) return;
    sdk::Service<sdk::InAppBrowser>().OpenUrl(url, {.pageTitle = engine::Device::Info().productName});
}

}  // namespace framework
