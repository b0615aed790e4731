#pragma once

#include "game/minigames/common/staging.h"

namespace MiniGames::Runner {

// The heroine's three outfits, one for each count of stars.
class ChangeOutfitController : public Behaviour {
public:
    static inline Ref<ChangeOutfitController> instance;

    ObjectList poorOutfit;
    ObjectList normalOutfit;
    ObjectList sexyOutfit;

    void CloesAll();
    void PoorOpen() { Switch(poorOutfit, true); }
    void NormalOpen() { Switch(normalOutfit, true); }
    void SexyOpen() { Switch(sexyOutfit, true); }
    // Leaves only the outfit for that many stars on.
    void DressFor(int stars);

private:
    void Awake() override { instance = this; }
    static void Switch(const ObjectList& outfit, bool isOn);
};

}  // namespace MiniGames::Runner
