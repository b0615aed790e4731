/*
 * Tests the consent popup, the request that decides whether its rules apply, and the tracking
 * prompt. The settings point the framework at a server inside the test, which answers when a test
 * tells it to. Consent callbacks are written down as text with their kind, so one list shows the
 * order and content of what was given and updated. Restarts then check which answers are kept.
 */
#include "engine/platform/pointer.h"
#include "engine/ui/queries.h"
#include "framework/services/apptracking/native_popups.h"
#include "framework/services/consent/pelko_gdpr_service.h"
#include "framework/services/consent/popup_gdpr.h"
#include "tests/framework/framework_test.h"
#include "tests/support/loopback_server.h"

namespace framework {
namespace {

using namespace testing;
using engine::Scenes;

class Consent : public FrameworkTest {
protected:
    Consent() {
        Prepare();
        // The host has to be patched in before Launch. Doubled braces are how fmt writes a literal
        // one, so just the middle pair takes the address.
        PatchSettings(fmt::format(R"({{"consentHost": "{}"}})", server.Address()));
        Launch();
    }

    // Whether the rules apply after a request that is answered like this.
    bool AppliesAfter(int status, const std::string& body) {
        const engine::Task<> request = Host().GDPRService().SendGdprRequest();
        // The request needs both an answer and frames to make progress, so the two take turns.
        // Waiting without serving would run into the timeout.
        while (!request.IsDone()) {
            server.Serve(status, body);
            Wait(kOneFrame);
        }
        return Host().GDPRService().IsGdprApplicable();
    }

    void Init() {
        const auto noteAs = [this](std::string kind) {
            // The callbacks outlive this call, so each holds its own copy of the kind.
            return
                [this, kind](const GdprConsent& consent) { consents.push_back(kind + consent.ToString()); };
        };
        Host().GDPRService().Init(noteAs("given "), noteAs("updated "));
        Wait(0.5f);
    }

    LoopbackServer server;
    std::vector<std::string> consents;
};

TEST_F(Consent, TheRulesApplyUnlessTheServerSaysNoOrNothing) {
    const std::string no = R"({"is_request_in_eea_or_unknown":  false})";
    EXPECT_FALSE(AppliesAfter(500, "{}")) << "undecided";
    EXPECT_EQ(server.RequestLine(), "GET /getconfig/pubvendors HTTP/1.1");
    for (const char* yes :
         {"{}", R"({"is_request_in_eea_or_unknown":true})", R"("is_request_in_eea_or_unknown":)"}) {
        // Goes back to "no" each time, so that every "yes" has to change the result itself. A
        // missing field and a broken body both count as yes.
        EXPECT_FALSE(AppliesAfter(200, no));
        EXPECT_TRUE(AppliesAfter(200, yes)) << yes;
    }
    EXPECT_TRUE(AppliesAfter(404, no)) << "a failed request changes nothing";

    // Nobody serves this request, so it times out. Unlike the 404, which kept the earlier yes,
    // this turns the result to false.
    Host().GDPRService().SendGdprRequest();
    Wait(3.1f);
    EXPECT_FALSE(Host().GDPRService().IsGdprApplicable());
    EXPECT_TRUE(log.Contains("[PelkoFramework] GDPR request exception: "));
}

TEST_F(Consent, ThePopupNeedsTheAgeToggleAndItsAnswerIsKept) {
    ASSERT_TRUE(AppliesAfter(200, "{}"));
    Init();
    EXPECT_THAT(engine::VisibleTexts(), Contains("Welcome to Test Game!"));
    ASSERT_TRUE(Tap("ConsentToggle") && Tap("ConsentOk"));
    // Without the age toggle the popup stays open with a hint, and no consent is handed out.
    EXPECT_THAT(engine::VisibleTexts(), Contains(HasSubstr("must be over 15")));
    EXPECT_THAT(consents, IsEmpty());
    ASSERT_TRUE(Tap("OverFifteenToggle") && Tap("ConsentOk"));
    // Changes the answer after the popup has gone, which goes to the "updated" callback.
    Host().GDPRService().SetConsentState(true, false);

    Start();
    Init();
    EXPECT_FALSE(engine::IsModalCanvasOpen());
    // The last entry comes from the new run, without a popup: the answers were stored, including
    // the later change. Whether the rules apply is not carried over and is false again.
    EXPECT_THAT(consents, ElementsAre("given Applicable: True, Shown: True, Ads: True, Analytics: True",
                                      "updated Applicable: True, Shown: True, Ads: True, Analytics: False",
                                      "given Applicable: False, Shown: True, Ads: True, Analytics: False"));
}

TEST_F(Consent, OnlyATapOnTheLinkOpensThePolicy) {
    Host().ShowGDPRPopup();
    Wait(0.5f);
    const engine::Text& text = *Scenes::FindFirst<PopupGDPR>()->content;
    const auto tapAt = [this](engine::Vec2 point) {
        engine::Pointer::Press(point);
        engine::Pointer::Release();
        Wait(0.1f);
    };
    // The middle of the text is no link, so tapping it does nothing. From there the search moves
    // in steps of 4 towards y = 0 until it meets the link; if it met none, PageOpen could not be
    // tapped below.
    engine::Vec2 point = engine::ScreenPositionOf(text.GetObject()).value();
    tapAt(point);
    EXPECT_FALSE(Scenes::FindObject("Page"));

    while (point.y > 0 && !text.LinkAt(point)) point.y -= 4;
    tapAt(point);
    ASSERT_TRUE(Tap("PageOpen") && Tap("PageClose"));
    EXPECT_THAT(openedUrls, ElementsAre(EndsWith("/privacy")));
    EXPECT_TRUE(Tap("ConsentOk"));
}

TEST_F(Consent, TheTrackingPromptComesBackUntilItsAnswerIsDetermined) {
    const auto answerWith = [this](const std::string& text) {
        const engine::Task<AppTrackingResult> prompt = Host().AppTrackingService().Init();
        // The popup exists only while the prompt is being asked. Once an answer is stored there is
        // none, and the text goes nowhere.
        if (auto* bridge = Scenes::FindFirst<iOSAppTrackingPopup>()) bridge->OnAppTrackingCallback(text);
        Wait(kOneFrame);
        return prompt.Get();
    };
    EXPECT_EQ(answerWith("0"), AppTrackingResult::NotDetermined);
    EXPECT_EQ(answerWith("5"), AppTrackingResult::Authorized);
    Start();
    // The "2" is never delivered: the stored answer from the earlier run comes back instead.
    EXPECT_EQ(answerWith("2"), AppTrackingResult::Authorized);
}

}  // namespace
}  // namespace framework
