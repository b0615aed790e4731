/*
 * Connects the framework to the game in two steps. The first registers the settings resource and
 * gives the local services the templates for their ads, dialogs and pages; the second puts an
 * injector object with its installers into a scene. The installers only receive templates here, so
 * the framework's own objects are made later, from those.
 */
#include "content/scenes/framework/framework_objects.h"

#include "content/scenes/framework/dialogs.h"
#include "content/scenes/framework/house_ad_looks.h"
#include "content/scenes/framework/popups.h"
#include "engine/core/resources.h"
#include "framework/core/common/sdk_object_creator.h"
#include "framework/core/pelko_framework_debug_options.h"
#include "framework/core/popups/popup_installers.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/core/startup/framework_installers.h"
#include "framework/core/startup/pelko_framework_handler.h"
#include "framework/core/startup/pelko_framework_injector.h"
#include "sdk/local/local_services.h"
#include "sdk/local/views.h"

namespace content {

using namespace engine;
using namespace framework;

namespace {

// T is fixed at compile time, so the lambda captures nothing; the component is added when the
// template builds its object.
template <class T>
Template ObjectWith(std::string name) {
    return {std::move(name), [](Object& object) { object.Add<T>(); }};
}

}  // namespace

// The settings are loaded while the lambda's capture is initialised, before Register is called.
// Later requests get that captured asset and do not read the file again.
void InstallLocalServices() {
    // Read now, so that a malformed file stops the run with one message.
    Resources::Register<PelkoFrameworkSettings>(
        PelkoFrameworkSettings::kResourceName,
        [asset = PelkoFrameworkSettings::FromFile(PelkoFrameworkSettings::AssetFile())] { return asset; });

    sdk::InstallLocalServices({.interstitials = InterstitialTemplates(),
                               .videos = VideoTemplates(),
                               .banners = BannerTemplates(),
                               .ratingDialog = RatingDialogTemplate(),
                               .ratingThanks = RatingThanksTemplate(),
                               .page = PageTemplate()});
    sdk::RegisterDebugPage(PelkoFrameworkDebugOptions::Instance());
}

void AddFrameworkObjects(Scene& scene) {
    Object& injector = scene.Create("PelkoFrameworkInjector");
    injector.Add<PelkoFrameworkInjector>();
    injector.Add<PelkoFrameworkInstaller>();
    // The popups' parent is created in the persistent scene and not in `scene`, so it does not
    // depend on how long `scene` stays loaded.
    injector.Add<PelkoPopupHandlerInstaller>().popupHandlerSettings = {
        .transform = Scenes::Persistent().Create("Popups"), .popupTemplates = PopupTemplates()};

    // Last, since the host that it makes asks for what the others bind.
    auto& host = injector.Add<PelkoFrameworkInjectorInstaller>();
    host.pelkoFrameworkPrefab = ObjectWith<PelkoFrameworkHandler>("PelkoFramework");
    // This template and the next differ only in the name of their object.
    host.gameAnalyticsPrefab = ObjectWith<SdkObjectCreator>("GameAnalytics");
    host.adjustPrefab = ObjectWith<SdkObjectCreator>("Adjust");
}

}  // namespace content
