/*
 * Plays the idle and run animations of the people in the maze that is in use, which ActiveSet
 * picks anew at each call.
 */
#include "game/minigames/puzzles/amaze/behaviours.h"

#include "game/minigames/puzzles/amaze/scene_data.h"

namespace MiniGames::Amaze {

void Behaviours::Initilize() {
    LevelController::current->OnLevelStateChanged.Add(*this, &Behaviours::OnLevelStateChanged);
    for (const Ref<Characters>& character : ActiveSet()) {
        character->animator->SetInteger("idle", character->isPlayer ? 0 : 1);
    }
}

void Behaviours::PlayRunThenIdle(float duration, int human) {
    const Ref<Animator> animator = ActiveSet().at(static_cast<std::size_t>(human))->animator;
    animator->SetTrigger("run");
    // The lambda keeps its own reference to the animator, so the later trigger does not depend on
    // the list.
    After(duration, [animator] { animator->SetTrigger("idlePlayer"); });
}

const std::vector<Ref<Characters>>& Behaviours::ActiveSet() const {
    return SceneData::IsSecondEnvironment() ? characters2 : characters;
}

}  // namespace MiniGames::Amaze
