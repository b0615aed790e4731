#include "game/minigames/action/jumpoversweeper/player.h"

namespace MiniGames::JumpOverSweeper {

void Player::OnTouchDown() {
    Sequence(*this)
        .Append(TweenMove(*playerTransform, Axis::Y, 2, 0.2f))
        .Append(TweenMove(*playerTransform, Axis::Y, 0, 0.1f));
}

}  // namespace MiniGames::JumpOverSweeper
