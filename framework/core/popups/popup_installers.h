#pragma once

#include "engine/inject/installer.h"
#include "framework/core/popups/pelko_popup_handler.h"

namespace framework {

// Declares the close signal and binds the popup factory.
struct PelkoPopupInstaller : engine::Installer<PelkoPopupInstaller> {
    void InstallBindings(engine::Container& container);
};

class PelkoPopupHandlerInstaller : public engine::InstallerBehaviour {
public:
    PelkoPopupHandler::Settings popupHandlerSettings;

    void InstallBindings(engine::Container& container) override;
};

}  // namespace framework
