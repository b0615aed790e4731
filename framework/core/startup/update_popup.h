#pragma once

#include "framework/core/common/pelko_platform_specific.h"
#include "framework/core/popups/pelko_popup.h"

namespace engine {
class Text;
}

namespace framework {

// Tells the player of a newer version and leads to the store. It has no way to close.
class UpdatePopup : public PelkoPopup {
public:
    // Its text is a format: {0} is the product's name, {1} the new version and {2} the store's name.
    engine::Ref<engine::Text> content;
    PelkoPlatformSpecificString storeText;

    void UpdateApp();

private:
    void Init() override;

    PelkoPlatformSpecificString storeUrl;
};

}  // namespace framework
