/*
 * Shows the outfit for a star count by switching lists of objects on and off.
 */
#include "game/minigames/action/runner/change_outfit_controller.h"

namespace MiniGames::Runner {

void ChangeOutfitController::CloesAll() {
    Switch(poorOutfit, false);
    Switch(normalOutfit, false);
    Switch(sexyOutfit, false);
}

void ChangeOutfitController::DressFor(int stars) {
    // Everything goes off first, so a piece that two outfits share still ends up on.
    CloesAll();
    if (stars == 1) PoorOpen();
    if (stars == 2) NormalOpen();
    if (stars == 3) SexyOpen();
}

void ChangeOutfitController::Switch(const ObjectList& outfit, bool isOn) {
    for (const Ref<Object>& piece : outfit) piece->SetActive(isOn);
}

}  // namespace MiniGames::Runner
