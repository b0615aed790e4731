/*
 * Drives the real framework through whole runs, frame by frame, for the tests built on this
 * fixture. A run begins with Prepare, may be adjusted by PatchSettings, and becomes usable with
 * Launch; Start does this in one go and waits for the ads. Recorded service events gather in one
 * list, which the query methods filter by name, parameter and service.
 */
#include "tests/framework/framework_test.h"

#include "content/scenes/framework/framework_objects.h"
#include "engine/core/resources.h"
#include "engine/platform/pointer.h"
#include "engine/ui/queries.h"
#include "sdk/json.h"

using namespace engine;
using framework::PelkoFramework;
using framework::PelkoFrameworkSettings;

namespace {

// A framework that never gets ready ends the loop in Launch after this many seconds instead of
// hanging the test.
constexpr float kLongestStart = 20;
constexpr float kAdLoadingSeconds = 1.5f;
// The tests keep their own pacing, so that the shipped one can be tuned.
constexpr const char* kBriskPacing = R"({
    "timeBeforeFirstInterstitial": 10,
    "interstitialFrequency": 20,
    "maxGameCountForInterstitial": 2,
    "delayBetweenRewardedVideoAndInterstitial": 5
})";

}  // namespace

void FrameworkTest::Prepare() {
    // The old application has to go before the new one is made; a plain assignment would build the
    // second while the first still lives. Clearing comes afterwards, so events from the shutdown
    // are dropped too. The opened URLs are kept across runs.
    app.reset();
    events.clear();
    progress.clear();
    app = std::make_unique<Application>(RunOptions{.dataFolder = folder.Path()});
    Device::Info().productName = "Test Game";
    Device::Info().applicationId = "com.example.game";
    Device::OnOpenUrl().Add(*this, [this](const std::string& url) { openedUrls.push_back(url); });
    sdk::EventLog::Current().onRecorded.Add(
        *this, [this](const sdk::LoggedEvent& event) { events.push_back(event); });
    content::InstallLocalServices();
    PatchSettings(kBriskPacing);
}

void FrameworkTest::PatchSettings(const std::string& patch) {
    // The patch goes on top of the current asset, so patches add up: a test's own patch keeps the
    // brisk pacing. Nested objects merge key by key, and a null removes its key.
    sdk::Json json = sdk::Json::parse(PelkoFrameworkSettings::LoadAsset()->ToJson());
    json.merge_patch(sdk::Json::parse(patch));
    Resources::ReleaseUnused();
    Resources::Register<PelkoFrameworkSettings>(PelkoFrameworkSettings::kResourceName, [text = json.dump()] {
        return PelkoFrameworkSettings::FromJson(text, "The patched settings");
    });
}

float FrameworkTest::Launch(const std::string& sceneName) {
    Scenes::LoadNow(sceneName, content::AddFrameworkObjects);
    // Host() dereferences the handler, which has to exist by now, so this cannot move above the
    // loading of the scene.
    Host().LoadingProgress().ProgressChanged.Add(*this, [this](float value) { progress.push_back(value); });
    float seconds = 0;
    for (; !PelkoFramework::IsReady() && seconds < kLongestStart; seconds += kOneFrame) app->Step(kOneFrame);
    return seconds;
}

void FrameworkTest::Start(const std::string& services) {
    // Written before the run that is to use it. The folder outlives runs, so the default "{}" also
    // wipes the setup of an earlier Start.
    folder.Write("services.json", services);
    Prepare();
    Launch();
    Wait(kAdLoadingSeconds);
}

void FrameworkTest::Wait(float seconds) {
    // Whole frames are counted up front, so no rounding error builds up. A negative time runs
    // none.
    for (long frames = std::lround(seconds / kOneFrame); frames > 0; --frames) app->Step(kOneFrame);
}

bool FrameworkTest::Tap(const std::string& name) {
    const Object* object = Scenes::FindObject(name);
    if (!object || !CanBePressed(object->Get<Control>())) return false;
    Pointer::Press(ScreenPositionOf(*object).value());
    Pointer::Release();
    // A few frames let the game react before the caller looks at the outcome.
    Wait(3 * kOneFrame);
    return true;
}

std::vector<std::string> FrameworkTest::Sent(const std::string& name, const std::string& parameter,
                                             sdk::ServiceId service) const {
    std::vector<std::string> values;
    for (const sdk::LoggedEvent& event : events) {
        // Events without the parameter are left out, so the list can be shorter than the number of
        // events: "mood" yields one value for two ad impressions.
        const sdk::Value* value = event.params.Find(parameter);
        if (event.service == service && event.name == name && value) values.push_back(sdk::ToText(*value));
    }
    return values;
}

std::vector<std::string> FrameworkTest::Steps(sdk::ServiceId service) const {
    std::vector<std::string> steps = Sent("log_progress", "progress_name", service);
    const std::vector<std::string> statuses = Sent("log_progress", "progress_status", service);
    // Names and statuses are paired by position, which needs both parameters on each of these
    // events; at() throws if statuses run short.
    for (size_t index = 0; index < steps.size(); ++index) steps[index] += ":" + statuses.at(index);
    return steps;
}

std::vector<std::string> FrameworkTest::CrashReports() const {
    return Sent("non_fatal", "message", sdk::ServiceId::Crashlytics);
}

std::optional<std::string> FrameworkTest::UserProperty(const std::string& name) const {
    // The latest value wins, and a property that was never sent gives nullopt. One that was set to
    // nothing reads as the text "null".
    const std::vector<std::string> values = Sent("user_property", name);
    return values.empty() ? std::nullopt : std::optional(values.back());
}
