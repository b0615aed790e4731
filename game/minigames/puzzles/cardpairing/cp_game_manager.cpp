/*
 * Deals out random people, makes one man and one woman the target pair, and hands their picture to
 * the player as the thing to find. Tapped people walk to the slot of their gender, and the second
 * one to be placed starts Check. A wrong pair is sent home for another try, and the right one
 * completes the level.
 */
#include "game/minigames/puzzles/cardpairing/cp_game_manager.h"

#include "engine/core/log.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::CardPairing {
namespace {

// Both moves aim at positions built from firstPosition, so repeated taps do not make the person
// drift.
void Hop(const Person& person) {
    constexpr Vec3 kLift{0, 0.05f, 0};
    Sequence(person)
        .Append(TweenMove(person.GetObject(), person.firstPosition + kLift, 0.125f))
        .Append(TweenMove(person.GetObject(), person.firstPosition, 0.125f));
}

void SendBack(Person& person) {
    TweenMove(person.GetObject(), person.firstPosition, 0.5f).OnComplete(person, [&person] {
        person.isLocked = false;
    });
}

}  // namespace

void CPGameManager::Awake() {
    current = this;
    if (men.size() < kCouples || women.size() < kCouples) {
        Log::Error("Insufficient Template");
        return;
    }
    ChoosePeople();
    // The search goes through the children of people, so it must follow ChoosePeople, which puts
    // them there.
    mm->Insert(people->FindAllInChildren<Person>());
    mm->TakeTargetPicture(*targetMan, *targetWoman);
}

void CPGameManager::ChoosePeople() {
    std::vector<Ref<Person>> chosenMen;
    std::vector<Ref<Person>> chosenWomen;
    for (int couple = 0; couple < kCouples; ++couple) {
        // Drawing removes the person from the list, so nobody is dealt twice.
        chosenMen.emplace_back(Extensions::RemoveRandom(men))->GetObject().SetParent(*people);
        chosenWomen.emplace_back(Extensions::RemoveRandom(women))->GetObject().SetParent(*people);
    }
    targetMan = Extensions::RemoveRandom(chosenMen);
    targetWoman = Extensions::RemoveRandom(chosenWomen);
    targetMan->isTarget = targetWoman->isTarget = true;
}

void CPGameManager::OnTouchDown() {
    if (ReportPlayIfReady()) touchable = true;
}

void CPGameManager::Move(Person& person) {
    // While both slots are full nobody can be moved. This holds through the check, and for good
    // after a win, since only a wrong pair empties them.
    if (person.isLocked || !touchable || (leftFilled && rightFilled)) return;
    Vibrate(VibrationType::Soft);
    bool& isFilled = person.gender ? rightFilled : leftFilled;
    if (isFilled) {
        Hop(person);
        return;
    }
    const std::size_t slot = person.gender ? 1 : 0;
    // Locked from the tap on, and after a wrong pair until the walk home is over.
    person.isLocked = true;
    TweenMove(person.GetObject(), slots[slot]->Position(), 0.3f).OnComplete(person, [&person] {
        person.Idle();
    });
    selecteds[slot] = person;
    isFilled = true;
    if (leftFilled && rightFilled) StartRoutine(Check());
}

Routine CPGameManager::Check() {
    // Longer than the 0.3 seconds of the walk, so the second person stands in place before the
    // verdict.
    co_await Seconds(0.5f);
    if (!selecteds[0]->isTarget || !selecteds[1]->isTarget) {
        for (const Ref<Person>& person : selecteds) SendBack(*person);
        // The slots are free at once, so others can be tapped while these two are still on their
        // way back.
        leftFilled = rightFilled = false;
        Vibrate(VibrationType::Heavy);
        co_return;
    }
    confettiLeft->Play();
    confettiRight->Play();
    co_await Seconds(1);
    Vibrate(VibrationType::SuSuccess);
    Report(GameState::Complete);
}

}  // namespace MiniGames::CardPairing
