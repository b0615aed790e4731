/*
 * Runs the framework in a small scene on local services and photographs its ads, popups and
 * dialogs. The drawing functions work as a script: they ask the framework for something, step the
 * scene until it has appeared, save a picture, and tap a named button to move on. The order of the
 * steps therefore matters, as each one starts from the screen that the last one left.
 * StartFramework begins again with a new scene.
 */
#include "content/scenes/framework/framework_objects.h"
#include "engine/inject/container.h"
#include "engine/platform/device.h"
#include "engine/platform/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "framework/core/pelko_framework.h"
#include "framework/core/popups/pelko_popup_handler.h"
#include "framework/core/startup/update_popup.h"
#include "game/shell/flow/game_debug_options.h"
#include "sdk/debug_panel.h"
#include "sdk/in_app_browser.h"
#include "sdk/local/house_ads.h"
#include "sdk/services.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using namespace engine;
using framework::PelkoFramework;

constexpr float kSettleSeconds = 0.5f;

void StartFramework(Studio& studio) {
    studio.Open([](Scene& scene) {
        // The product name is set before the services and the framework objects are created, so it
        // is in place for whatever reads it on the way up.
        Device::Info().productName = "Pelko Pranks";
        AddCamera(scene, {0, 1.5f, -5}, {0, 1, 0});
        AddFloor(scene);
        content::InstallLocalServices();
        content::AddFrameworkObjects(scene);
    });
    studio.Step(2);
}

void Tap(Studio& studio, std::string_view name) {
    // The object must exist and have a position on the screen by now, so step the scene after
    // opening a dialog and before tapping in it.
    Pointer::Press(ScreenPositionOf(*Scenes::FindObject(name)).value());
    Pointer::Release();
    studio.Step(kSettleSeconds);
}

// The wait comes before the picture, so the time given is how long the dialog has to appear.
void Shoot(Studio& studio, const std::string& name, float after = kSettleSeconds) {
    studio.Step(after);
    studio.Save(name, studio.Shot());
}

void DrawAds(Studio& studio) {
    StartFramework(studio);
    Shoot(studio, "ad_banner");
    for (const std::string round : {"1", "2"}) {
        PelkoFramework::ForceToShowInterstitial();
        Shoot(studio, "ad_interstitial_" + round);
        // This wait comes on top of the half second already spent on the picture before, so the
        // ad's full time has passed when AdClose is tapped.
        Shoot(studio, "ad_interstitial_over_" + round, sdk::HouseAds::kInterstitialSeconds);
        Tap(studio, "AdClose");
        PelkoFramework::ShowRewardedVideo("", nullptr);
        Shoot(studio, "ad_video_" + round, 2);
        Shoot(studio, "ad_video_over_" + round, sdk::HouseAds::kVideoSeconds);
        Tap(studio, "AdClose");
    }
}

void DrawDialogs(Studio& studio) {
    StartFramework(studio);
    PelkoFramework::ForceShowRating();
    Shoot(studio, "dialog_rating");
    Tap(studio, "RatingRate");
    Shoot(studio, "dialog_thanks");
    studio.Step(2 * kSettleSeconds);

    PelkoFramework::frameworkHandler->ShowGDPRPopup();
    studio.Step(kSettleSeconds);
    Tap(studio, "ConsentToggle");
    Tap(studio, "ConsentOk");
    Shoot(studio, "dialog_consent");
    sdk::Service<sdk::InAppBrowser>().OpenUrl("https://www.example.com/privacy", {"Pelko Pranks"});
    Shoot(studio, "dialog_browser");

    // Starting over leaves the browser page behind, so it cannot cover the next dialogs.
    StartFramework(studio);
    PelkoFramework::ShowMediationDebugger();
    Shoot(studio, "dialog_mediation");
    Tap(studio, "PageClose");
    PelkoFramework::frameworkHandler->Container()
        .Resolve<framework::PelkoPopupHandler>()
        .Show<framework::UpdatePopup>();
    Shoot(studio, "dialog_update");

    StartFramework(studio);
    // The game's options are registered before the panel is enabled and opened.
    GameDebugOptions::Register();
    sdk::EnableDebugPanel();
    studio.Step(kSettleSeconds);
    Tap(studio, "DebugOpen");
    Shoot(studio, "dialog_debug");
}

const Sheet kAds("ads", "The house ads", &DrawAds);
const Sheet kDialogs("dialogs", "The framework's popups and dialogs, and the debug panel", &DrawDialogs);

}  // namespace
}  // namespace gallery
