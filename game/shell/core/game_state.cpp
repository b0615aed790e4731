/*
 * Looks the name up by the state's number, so kNames must keep the enum's order.
 */
#include "game/shell/core/game_state.h"

#include <array>

std::string_view ToString(GameState state) {
    static constexpr std::array kNames{"Loading", "Vip", "Ready", "GamePlay", "Complete", "Fail"};
    return kNames.at(static_cast<std::size_t>(state));
}
