#pragma once

#include <vector>

#include "engine/core/template.h"
#include "game/minigames/common/spawning.h"
#include "game/minigames/pranks/omuz/hand_holder.h"

namespace MiniGames::Omuz {

// Fills the street when the level starts: the player, the couples and the scenery.
class Spawner : public Behaviour {
public:
    // The entry of a template's clothes that the player wears. A couple wears the entry of its own index.
    static constexpr int kPlayerClothes = 8;

    using Player = PlayerSlot<Omuz::Visuals, Gender::Woman>;

    // The right member gives the right hand, and is the one who gets bumped.
    struct Couples {
        using CoupleRGneder = Gender;
        using CoupleLGneder = Gender;

        CoupleRGneder RightGender = CoupleRGneder::Woman;
        Ref<Object> rightPos;
        CoupleRGneder LeftGender = CoupleRGneder::Man;
        Ref<Object> leLeftPos;
        // Filled at the spawn.
        Ref<Omuz::Visuals> rightVisual;
        Ref<Omuz::Visuals> leftVisual;
    };

    Ref<HandHolder> handHolder;
    Ref<Object> hitPos;
    // Element 0: Man, Element 1: Woman. Each template puts a Visuals on its root.
    std::vector<Template> Visuals;
    // The two sceneries, which take turns from win to win.
    ObjectList envoriments;
    Player player;
    // In the order in which the player meets them, with a rig for each.
    std::vector<Couples> couple;
    std::vector<Ref<HandHoldingRig>> holdingHands;

    void Initilize();

    const std::vector<Ref<HandHoldingRig>>& HoldingHands_() const { return holdingHands; }
    Player Player_() const { return player; }

private:
    void GetVisuals();
    void SpawnCouple(int index);
    Omuz::Visuals& Spawn(int gender, Object& place) const;
};

}  // namespace MiniGames::Omuz
