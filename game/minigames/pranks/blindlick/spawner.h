#pragma once

#include <vector>

#include "engine/core/template.h"
#include "game/minigames/common/spawning.h"
#include "game/minigames/pranks/blindlick/visuals.h"

namespace MiniGames::BlindLick {

// Makes and dresses the player, the target who has the ice cream, and his partner, the enemy.
class Spawner : public Behaviour {
public:
    static constexpr int kUsualHeroineOutfit = 8;

    using Player = PlayerSlot<BlindLick::Visuals, Gender::Man>;

    struct Couple {
        using CoupleRGneder = Gender;
        using CoupleLGneder = Gender;

        CoupleRGneder targetGender = CoupleRGneder::Man;
        Ref<Object> targetPos;
        Ref<BlindLick::Visuals> targetVisual;
        CoupleRGneder enemyGender = CoupleRGneder::Man;
        Ref<Object> leenemyPos;
        Ref<BlindLick::Visuals> enemyVisual;
    };

    // The man and the woman. Each builds a character with a Visuals on it or below it, whose outfits go up
    // to number 7 and number 10.
    std::vector<Template> Visuals;
    // A scene sets the genders and the anchors; the spawner sets the visuals.
    Player player;
    Couple couple;

    void Initilize();

    Player Player_() const { return player; }
    Couple Couple_() const { return couple; }
    // These throw until the characters are made.
    BlindLick::Visuals& PlayerVisual() const { return *player.playerVisual; }
    BlindLick::Visuals& TargetVisual() const { return *couple.targetVisual; }
    BlindLick::Visuals& EnemyVisual() const { return *couple.enemyVisual; }

private:
    BlindLick::Visuals& Spawn(bool isMan, Object& anchor);
    BlindLick::Visuals& SpawnPlayer();
    BlindLick::Visuals& SpawnPartner(Couple::CoupleRGneder gender, Object& anchor, bool isEnemy);

    // The outfits that are left to draw.
    std::vector<int> womanOutfitsIndex{0, 1, 2, 3, 4, 6, 9, 10};
    std::vector<int> manOutfitsIndex{0, 1, 3, 4, 5, 6, 7};
};

}  // namespace MiniGames::BlindLick
