/*
 * Creates the three characters at their anchors, picks an outfit for each and starts their idles.
 * The player must come first, because her outfit is struck from the men's numbers before the
 * couple draw from them. The results are stored in the slots that the visual accessors read.
 */
#include "game/minigames/pranks/blindlick/spawner.h"

#include "game/minigames/pranks/blindlick/scene_data.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::BlindLick {
namespace {

constexpr int kUsualManOutfit = 2;
constexpr int kUsualPartnerOutfit = 7;

constexpr int kHeroineIdle = 0;
constexpr int kManIdle = 1;
constexpr int kPartnerIdle = 2;

// With an odd count of wins, say 3, the outfit is drawn at random and taken out of the list, so
// the next draw from that list cannot repeat it. With an even count, say 4, the usual number is
// returned and the list is left alone.
int PickOutfit(std::vector<int>& left, int usual) {
    return SceneData::LickIndex() % 2 == 1 ? Extensions::RemoveRandom(left) : usual;
}

}  // namespace

void Spawner::Initilize() {
    player.playerVisual = SpawnPlayer();
    couple.targetVisual = SpawnPartner(couple.targetGender, *couple.targetPos, /*isEnemy=*/false);
    couple.enemyVisual = SpawnPartner(couple.enemyGender, *couple.leenemyPos, /*isEnemy=*/true);
}

// Inside this class the plain name Visuals means the list of templates, so the type has to be
// written with its namespace.
BlindLick::Visuals& Spawner::Spawn(bool isMan, Object& anchor) {
    Object& character = Instantiate(Visuals.at(isMan ? 0 : 1), anchor);
    return *Ref<BlindLick::Visuals>(character.FindInChildren<BlindLick::Visuals>());
}

BlindLick::Visuals& Spawner::SpawnPlayer() {
    const bool isMan = player.PlayerGender == Player::PlayerGeneder::Man;
    BlindLick::Visuals& person = Spawn(isMan, *player.playerPos);
    const int outfit = isMan ? PickOutfit(manOutfitsIndex, kUsualManOutfit)
                             : PickOutfit(womanOutfitsIndex, kUsualHeroineOutfit);
    // Her rival draws from the men's numbers too, and must not come out as her twin.
    std::erase(manOutfitsIndex, outfit);
    person.OpenClouth(outfit, /*isPlayer=*/true, /*isEnemy=*/false);
    person.PlayIdle(isMan ? kManIdle : kHeroineIdle);
    return person;
}

BlindLick::Visuals& Spawner::SpawnPartner(Couple::CoupleRGneder gender, Object& anchor, bool isEnemy) {
    const bool isMan = gender == Couple::CoupleRGneder::Man;
    BlindLick::Visuals& person = Spawn(isMan, anchor);
    // Both of the couple draw from the men's numbers, whatever their gender.
    const int outfit = PickOutfit(manOutfitsIndex, isMan ? kUsualManOutfit : kUsualPartnerOutfit);
    person.OpenClouth(outfit, /*isPlayer=*/false, isEnemy);
    person.PlayIdle(isMan ? kManIdle : kPartnerIdle);
    return person;
}

}  // namespace MiniGames::BlindLick
