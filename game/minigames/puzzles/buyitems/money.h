#pragma once

#include <array>

#include "engine/core/template.h"
#include "engine/physics/listeners.h"
#include "game/minigames/puzzles/buyitems/price.h"
#include "game/shell/tutorial/tutorial_once.h"

namespace MiniGames::BuyItems {

// A bill to tap, which sends a copy of itself to the counter. Its object needs a collider.
class Money : public Behaviour, public PointerListener {
public:
    enum class Moneyy { elli = 0, yuz = 1, ikiyuz = 2 };

    // In the order of Moneyy, as are the templates.
    static constexpr std::array<int, 3> kValues{50, 100, 200};

    int Value() const { return kValues.at(static_cast<int>(money)); }

    Moneyy money = Moneyy::elli;
    Ref<Price> price;
    // Where paid bills come to lie.
    Ref<Object> goPos;
    std::vector<Template> goMoney;
    // Where the copies of the 50, the 100 and the 200 appear.
    Ref<Object> ellit;
    Ref<Object> yuzt;
    Ref<Object> ikiyuz;
    Ref<TutorialOnce> tutorialOnce;
    // The marks for a loss and for a win, at scale zero.
    Ref<Object> fail;
    Ref<Object> perfect;

private:
    void OnPointerDown() override;

    Object& SendBill(Object& spawnPoint, Ease landing);
    Routine Finish(Ref<Object> mark, GameState result);

    // The copy made last of each.
    Ref<Object> goMoney50;
    Ref<Object> goMoney100;
    Ref<Object> goMoney200;
};

}  // namespace MiniGames::BuyItems
