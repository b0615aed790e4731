/*
 * Creates the player and the couples from templates, dresses them and joins each couple's hands,
 * then switches on one scenery.
 */
#include "game/minigames/pranks/omuz/spawner.h"

#include "game/minigames/pranks/omuz/scene_data.h"

namespace MiniGames::Omuz {

void Spawner::Initilize() {
    GetVisuals();
    // The remainder alternates the two: 0 wins give the first, 1 the second, 2 the first again.
    envoriments.at(SceneData::OmuzIndex() % 2)->SetActive(true);
}

void Spawner::GetVisuals() {
    player.playerVisual = Spawn(static_cast<int>(player.PlayerGender), *player.playerPos);
    player.playerVisual->Initilize(kPlayerClothes, true);
    handHolder->SetHitTarget(*player.playerVisual, *hitPos);
    for (int index = 0; index < std::ssize(couple); ++index) SpawnCouple(index);
}

void Spawner::SpawnCouple(int index) {
    Couples& pair = couple[index];
    pair.rightVisual = Spawn(static_cast<int>(pair.RightGender), *pair.rightPos);
    pair.rightVisual->Initilize(index, false);
    if (pair.RightGender == Couples::CoupleRGneder::Woman) pair.rightVisual->OpenBook();

    pair.leftVisual = Spawn(static_cast<int>(pair.LeftGender), *pair.leLeftPos);
    // Must come before Initilize, which reads it to choose the idle.
    pair.leftVisual->isSadMan = pair.LeftGender == Couples::CoupleRGneder::Man;
    pair.leftVisual->Initilize(index, false);
    handHolder->Holder(*pair.rightVisual, *pair.leftVisual, *holdingHands.at(index));
}

// The gender's number is the index of its template, so the two orders must agree. The type is
// written Omuz::Visuals because the member list Visuals hides the plain name here.
Omuz::Visuals& Spawner::Spawn(int gender, Object& place) const {
    return Instantiate(Visuals.at(gender), place).Get<Omuz::Visuals>();
}

}  // namespace MiniGames::Omuz
