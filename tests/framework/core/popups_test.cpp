/*
 * Shows and closes popups through the handler in the running framework's container, and watches
 * their animation, their close signals and whether a modal canvas is open. The fixture first
 * starts the framework and then unloads the first scene, so the popups are tested in the
 * persistent scene, where the host lives too. Wait moves the time on between the checks.
 */
#include "engine/inject/signal_bus.h"
#include "engine/ui/queries.h"
#include "framework/core/popups/pelko_popup_handler.h"
#include "framework/core/startup/update_popup.h"
#include "framework/services/consent/popup_gdpr.h"
#include "tests/framework/framework_test.h"

namespace framework {
namespace {

using namespace engine;

class Popups : public FrameworkTest {
protected:
    Popups() {
        Start();
        Scenes::Unload(kFirstScene);
        Wait(kOneFrame);
    }

    static PelkoPopupHandler& Handler() { return Host().Container().Resolve<PelkoPopupHandler>(); }
};

TEST_F(Popups, APopupWaitsItsDelayAndThenScalesAndFadesIn) {
    Handler().Show<UpdatePopup>(1);
    const auto& popup = *Scenes::Persistent().Root().FindInChildren<UpdatePopup>(true);
    const float alpha = popup.background->color.a;
    Wait(0.9f);
    EXPECT_FALSE(IsModalCanvasOpen());

    // The time is now 1.15 s, which is 0.15 s into the animation. By 1.35 s scale and alpha must
    // have settled on exactly their final values.
    Wait(0.25f);
    EXPECT_GT(popup.popupContent->LocalScale().x, 1.05f) << "the overshoot";
    EXPECT_THAT(popup.background->color.a, testing::AllOf(testing::Gt(alpha / 2), testing::Lt(alpha)));
    Wait(0.2f);
    EXPECT_EQ(popup.popupContent->LocalScale(), Vec3(1));
    EXPECT_EQ(popup.background->color.a, alpha);
}

TEST_F(Popups, AreFoundByExactTypeAndClosedFromTheLastShown) {
    std::vector<std::string> closed;
    Host().Container().Resolve<SignalBus>().Subscribe<PelkoPopupOnCloseSignal>(
        *this, [&closed](const PelkoPopupOnCloseSignal& signal) {
            closed.push_back(signal.PelkoPopup.GetObject().name);
        });

    Handler().Show<PelkoPopup>();
    EXPECT_EQ(log.TakeErrors("Popup can not be found on PopupManager List."), 1);
    EXPECT_FALSE(Handler().Hide<UpdatePopup>());

    Handler().Show<UpdatePopup>();
    Handler().Show<PopupGDPR>();
    Handler().Show<UpdatePopup>(5);
    // Hide takes the earlier UpdatePopup. CloseAllPopups then goes backwards through the delayed
    // one and PopupGDPR; had Hide taken the later one, the names would read UpdatePopup,
    // PopupGDPR, UpdatePopup.
    EXPECT_TRUE(Handler().Hide<UpdatePopup>());
    Handler().CloseAllPopups();
    // Outlasts the delay of 5, so a popup closed while still waiting would be noticed if it opened
    // after all.
    Wait(6);
    EXPECT_THAT(closed, testing::ElementsAre("UpdatePopup", "UpdatePopup", "PopupGDPR"));
    EXPECT_FALSE(IsModalCanvasOpen());
}

}  // namespace
}  // namespace framework
