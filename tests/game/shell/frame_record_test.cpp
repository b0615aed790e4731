#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/game/shell/shell_fixtures.h"
#include "tests/support/temporary_folder.h"

namespace playtest {
namespace {

using Json = nlohmann::json;

bool IsPressable(const Json& frame, const std::string& name) {
    const Json& names = frame["pressable"];
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A win, its Next, and the VIP offer that follows, as the frames of one run; in its last frame, the level
// may have been moved by the least step.
std::vector<Json> RecordWinAndOffer(bool isNudged = false) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "frames.jsonl";
    {
        Playthrough game({kPlain, kVipTest}, {.recordFile = file, .prepare = WithoutDialogs});
        game.Wait(1);
        game.TapButton("CompleteButton");
        game.TapButton("NextButton");
        game.SecondsUntil([] { return CanPress("VipNoThanksButton"); });
        game.Wait(1);
        Object& level = *Scenes::Find("Test")->Root().FindChild("Test");
        if (isNudged) level.SetLocalPosition(level.LocalPosition() + Vec3{0, 0, 1e-3f});
        game.Step();
    }
    std::ifstream in(file);
    std::vector<Json> frames;
    for (std::string line; std::getline(in, line);) frames.push_back(Json::parse(line));
    if (frames.empty() || frames.front() != Json({{"run", "start"}})) {
        ADD_FAILURE() << "The record does not begin with the start of a run.";
        return {};
    }
    frames.erase(frames.begin());
    return frames;
}

TEST(FrameRecord, FollowsTheResultAndOfferButtonsAndTheLevelAlike) {
    const std::vector<Json> frames = RecordWinAndOffer();
    ASSERT_FALSE(frames.empty());
    // A comparison of two trees rests on this: nothing of a run's own, such as an address, is written.
    EXPECT_EQ(RecordWinAndOffer(), frames);

    int nextPressable = 0;
    int noThanksPressable = 0;
    int wonFrames = 0;
    for (const Json& frame : frames) {
        SCOPED_TRACE(frame.dump());
        EXPECT_EQ(frame["levelTree"].is_null(), frame["level"] == "");
        // Nothing of the shell is written before it is up.
        if (frame["shell"].is_null()) continue;
        const Json& buttons = frame["buttons"];
        if (IsPressable(frame, "NextButton")) {
            ++nextPressable;
            EXPECT_EQ(frame["result"], ToString(GameState::Complete));
            EXPECT_GT(buttons["next"]["scale"], 0);
        }
        if (IsPressable(frame, "VipNoThanksButton")) {
            ++noThanksPressable;
            EXPECT_GT(buttons["noThanks"]["scale"], 0);
        }
        if (frame["result"] == "") {
            EXPECT_EQ(buttons["next"]["scale"], 0);
        }
        wonFrames += frame["shell"]["hasWonLevel"] == true;
    }
    EXPECT_GT(nextPressable, 0);
    EXPECT_GT(noThanksPressable, 0);
    EXPECT_GT(wonFrames, 0);
    EXPECT_EQ(frames.back()["state"], ToString(GameState::Vip));

    std::vector<Json> nudged = RecordWinAndOffer(true);
    ASSERT_EQ(nudged.size(), frames.size());
    EXPECT_NE(nudged.back()["levelTree"]["digest"], frames.back()["levelTree"]["digest"]);
    nudged.back()["levelTree"] = frames.back()["levelTree"];
    EXPECT_EQ(nudged, frames);
}

}  // namespace
}  // namespace playtest
