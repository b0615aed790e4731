/*
 * Turns the stored wins into a number of kinds, deals that many kinds onto randomly drawn slots,
 * and makes triggers of the slots left over.
 */
#include "game/minigames/puzzles/headsorting/random_position.h"

#include <array>

#include "engine/physics/collider.h"
#include "game/minigames/puzzles/headsorting/level_controller.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::HeadSorting {
namespace {

constexpr int kFewestKinds = 2;
constexpr int kMostKinds = 4;

}  // namespace

int RandomPosition::KindCount() const {
    const int wins = kHeadReturn.Value();
    // With howManyLevels at 3, wins of 0, 1 and 2 give 2, 3 and 4 kinds, and 3 wins start over
    // with 3 kinds.
    const bool startsOver = wins == howManyLevels || wins > kMostKinds - kFewestKinds;
    return kFewestKinds + (startsOver ? 1 : wins);
}

void RandomPosition::Start() {
    const int kindCount = KindCount();
    // Writes the wrapped count back, so 3 stored wins become 1.
    kHeadReturn.Set(kindCount - kFewestKinds);
    const std::array<ObjectList*, kMostKinds> kinds{&heads, &heads1, &heads2, &heads3};
    for (int round = 0; round < kHeadsOfAKind; ++round) {
        for (int kind = 0; kind < kindCount; ++kind) DealOneOf(*kinds.at(kind));
    }
    LevelController::instance->howManyObjects = kindCount;

    // Dealt slots have left the list, so this reaches just the free ones.
    for (const Ref<Object>& slot : headPoses) {
        slot->Get<BoxCollider>().isTrigger = true;
        slot->name = "Head";
    }
}

void RandomPosition::DealOneOf(ObjectList& kind) {
    const Ref<Object> slot = Extensions::RemoveRandom(headPoses);
    const Ref<Object> head = Extensions::RemoveRandom(kind);
    head->SetPosition(slot->Position());
    head->SetActive(true);
    slot->SetActive(false);
}

}  // namespace MiniGames::HeadSorting
