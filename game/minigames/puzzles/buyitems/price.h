#pragma once

#include "engine/ui/text.h"
#include "game/minigames/common/staging.h"
#include "game/minigames/common/tap_controller.h"

// An item is paid for with bills of 50, 100 and 200. The exact price wins, and anything more loses.
namespace MiniGames::BuyItems {

class Price : public TapController {
public:
    // Adds to the amount paid, and shows the sum.
    void Pay(int value);

    // One of them is switched on.
    ObjectList items;
    Ref<Text> price;
    Ref<Text> ammoumt;
    int ammoumtNum = 0;
    int buyPrice = 0;

private:
    void Start() override;
    void OnTouchDown() override;

    std::vector<int> priceint{300, 350, 400, 450, 500, 550, 150};
    // Whether the first touch is still to be reported.
    bool check = true;
};

}  // namespace MiniGames::BuyItems
