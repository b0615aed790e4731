/*
 * Binds the popup handler together with what its constructor takes: the settings, the signal bus
 * and the factory.
 */
#include "framework/core/popups/popup_installers.h"

#include "engine/inject/signal_bus.h"

namespace framework {

void PelkoPopupInstaller::InstallBindings(engine::Container& container) {
    engine::InstallSignalBus(container).Declare<PelkoPopupOnCloseSignal>();
    container.BindSingle<PelkoPopupFactory, engine::Container>();
    // The handler asks for the abstract factory type, so without this line the concrete binding
    // above would not serve it.
    container.BindInterface<PelkoPopup::Factory, PelkoPopupFactory>();
}

void PelkoPopupHandlerInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(popupHandlerSettings);
    PelkoPopupInstaller::Install(container);
    container
        .BindSingle<PelkoPopupHandler, engine::SignalBus, PelkoPopupHandler::Settings, PelkoPopup::Factory>();
}

}  // namespace framework
