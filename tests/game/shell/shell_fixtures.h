#pragma once

#include <string_view>

#include "engine/ui/queries.h"
#include "sdk/local/local_setup.h"
#include "tests/game/game_test.h"

// Short level lists and habits of a player for the tests that play through the shell.
namespace playtest {

inline const LevelAsset kPlain{.id = "plain", .asset = {"Test"}};
inline const LevelAsset kVip{
    .id = "vip", .asset = {"LegTouch"}, .isVipScene = true, .vipPromotionalText = "Dinner for three"};
// VIP entries whose level ends at the press of a button.
inline const LevelAsset kVipTest{
    .id = "viptest", .asset = {"Test"}, .isVipScene = true, .vipPromotionalText = "Dinner for three"};
inline const LevelAsset kOtherVipTest{
    .id = "othervip", .asset = {"Test"}, .isVipScene = true, .vipPromotionalText = "Brunch for three"};

inline void WithoutDialogs() {
    sdk::LocalSetup::Current().remote = {{"IsAppRaterEnabled", "false"},
                                         {"timeBeforeFirstInterstitial", "100000"}};
}

inline bool CanPress(std::string_view button) {
    return FindPressableButton(button) != nullptr;
}

// Taps where the button is, as fast as a finger can and also after it has gone.
inline void Mash(Playthrough& game, std::string_view button) {
    game.SecondsUntil([button] { return CanPress(button); });
    const Vec2 point = game.ScreenPointOf(FindPressableButton(button)->GetObject());
    for (int tap = 0; tap < 12; ++tap) game.Press(point);
    game.Release();
}

inline void WaitForLevel(Playthrough& game) {
    game.CloseDialogs();
    game.SecondsUntil([&] { return !game.Level().empty() && !game.HasResult(); });
}

}  // namespace playtest
