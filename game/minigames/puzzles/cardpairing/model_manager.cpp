/*
 * Places the people on random free spots and stages the photo with posed copies, so those who can
 * be tapped stay where they stand. The photo camera is switched off again shortly after the copies
 * are in place.
 */
#include "game/minigames/puzzles/cardpairing/model_manager.h"

#include "engine/core/template.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::CardPairing {

// Each draw takes its spot out of `positions`, so no two people share one. The move must come
// before Initialize, which records the present position as the person's own spot.
void ModelManager::Insert(const std::vector<Person*>& people) {
    int index = 0;
    for (Person* person : people) {
        person->GetObject().SetPosition(Extensions::RemoveRandom(positions)->Position());
        person->Initialize(index++);
    }
}

void ModelManager::TakeTargetPicture(const Person& man, const Person& woman) {
    PoseCopyOf(man, kManPose, kManInPhoto).SetEulerAngles({0, -200, 0});
    PoseCopyOf(woman, kWomanPose, kWomanInPhoto);
    StartRoutine(CloseShutter());
}

Object& ModelManager::PoseCopyOf(const Person& person, int pose, const Vec3& place) {
    Object& copy = Instantiate(person.GetObject(), *targetScene);
    copy.Get<Person>().animator->SetInteger(Person::kPose, pose);
    copy.SetLocalPosition(place);
    return copy;
}

Routine ModelManager::CloseShutter() {
    co_await Seconds(0.1f);
    // The frame of a load can take up that whole wait, and the photo would then stay blank.
    co_await Frames(1);
    photoCamera->SetActive(false);
}

}  // namespace MiniGames::CardPairing
