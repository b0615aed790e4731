#pragma once

#include <array>

#include "engine/ui/text.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::EnterNumber {

// The keypad. It draws the price, and deals its digits and one decoy to the keys.
class NumberChoose : public Behaviour {
public:
    static constexpr int kDigits = 3;
    static constexpr int kKeys = 4;

    // Each key calls it with its own label.
    void ButtonClick(const Text& label);
    bool ShowsThePrice() const { return "$" + screenText->text == price->text; }

    std::array<Ref<Text>, kKeys> textes;
    Color red;
    Color green;
    Ref<Text> screenText;
    Ref<Text> price;
    // Whether the keys take presses.
    bool checkas = true;

private:
    void Start() override;

    Routine WaitForWin();
    Routine Wrong();

    int whichClick = 0;
    std::array<int, kDigits> nums{};
};

}  // namespace MiniGames::EnterNumber
