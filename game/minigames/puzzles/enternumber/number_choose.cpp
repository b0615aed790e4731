/*
 * Draws a price, deals its digits to the keys and judges each entry of three presses. `checkas`
 * shuts the keys while an entry is being answered: Wrong opens them again, and a win leaves them
 * shut.
 */
#include "game/minigames/puzzles/enternumber/number_choose.h"

#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "game/minigames/puzzles/enternumber/level_controller.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::EnterNumber {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

int RandomDigit() {
    return Random::Range(0, 10);
}

}  // namespace

void NumberChoose::Start() {
    for (int& digit : nums) digit = RandomDigit();
    price->text = fmt::format("${}{}{}", nums[0], nums[1], nums[2]);

    const auto label = [this](int slot, int digit) {
        Log::Info("{}", slot);
        textes.at(slot)->text = std::to_string(digit);
    };
    // Each digit takes a random slot out of the list, so one slot is left for the decoy. For $374,
    // three keys get 3, 7 and 4. Digits may repeat, so $773 labels two keys 7.
    std::vector<int> freeSlots{0, 1, 2, 3};
    for (const int digit : nums) label(Extensions::RemoveRandom(freeSlots), digit);
    label(freeSlots.front(), RandomDigit());
}

void NumberChoose::ButtonClick(const Text& label) {
    if (!checkas) return;
    Vibrate(VibrationType::Soft);
    screenText->text += label.text;
    if (++whichClick < kDigits) return;

    checkas = false;
    // The texts are compared as strings, so a leading zero counts: $042 needs 0, 4, 2.
    StartRoutine(ShowsThePrice() ? WaitForWin() : Wrong());
    whichClick = 0;
}

Routine NumberChoose::WaitForWin() {
    Vibrate(VibrationType::SuSuccess);
    TweenColor(*screenText, green, 0.5f);
    Object& display = screenText->GetObject();
    Sequence(display).Append(TweenScale(display, 1.1f, 0.2f)).Append(TweenScale(display, 1, 0.2f));
    co_await Seconds(1.2f);
    LevelController::instance->SetLevelState(LevelController::LevelStates::Win);
    Report(GameState::Complete);
}

Routine NumberChoose::Wrong() {
    Vibrate(VibrationType::Failture);
    TweenColor(*screenText, red, 0.2f);
    TweenColor(*screenText, kWhite, 0.2f).Delay(0.5f);
    // The keys open after 0.3 seconds, but the red fades only from 0.5 to 0.7, so a quick new
    // entry starts out red.
    co_await Seconds(0.3f);
    screenText->text.clear();
    checkas = true;
}

}  // namespace MiniGames::EnterNumber
