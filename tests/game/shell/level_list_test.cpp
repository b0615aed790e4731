/*
 * Writes small level lists to a temporary file, loads each and compares the error text, then loads
 * one good list. The loader learns about scenes through a function passed to it, so made-up scene
 * names are enough here.
 */
#include "game/shell/levels/level_list.h"

#include <gmock/gmock.h>

#include "tests/support/temporary_folder.h"

namespace {

// An empty result means that no such mini-game exists, which is the fault "Nowhere" provokes.
std::optional<LevelTraits> TraitsOf(std::string_view scene) {
    if (scene == "Patient") return LevelTraits{.waitsForReady = true};
    if (scene == "Eager") return LevelTraits{};
    if (scene == "Endless") return LevelTraits{.hasEnding = false};
    return std::nullopt;
}

TEST(LevelList, NamesTheFileTheEntryAndTheFault) {
    // The same VIP block is accepted here and refused with "Eager", because only "Patient" waits
    // for ready.
    const std::string good = R"({"id": "a", "scene": "Patient", "vip": {"text": "Go!", "emoji": "💍"}})";
    // Each row pairs a file's text with a part of the message. The faulty "Nowhere" entry stands
    // second, so its index must read [1].
    const std::pair<std::string, std::string> cases[] = {
        {"[]", "the list is empty"},
        {"[" + good, "levels.json: line 1"},
        {"[" + good + R"(, {"id": "b", "scene": "Nowhere"}])",
         "[1].scene: there is no mini-game \"Nowhere\""},
        {R"([{"id": "b", "scene": "Endless"}])", "never ends"},
        {R"([{"id": "b", "scene": "Eager", "vip": {"text": "Go!", "emoji": "💍"}}])",
         "a touch on the offer would start"},
        {"[" + good + ", " + good + "]", "is taken"},
        {R"([{"scene": "Eager"}])", "[0].id"},
    };
    const TemporaryFolder folder;
    const auto load = [&folder] { return LoadLevelList(folder.Path() / "levels.json", TraitsOf); };
    for (const auto& [text, message] : cases) {
        folder.Write("levels.json", text);
        EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
    folder.Write("levels.json", "[" + good + "]");
    EXPECT_EQ(load().at(0).vipPromotionalText, "Go!");
}

}  // namespace
