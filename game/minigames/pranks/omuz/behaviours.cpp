/*
 * Tracks which couple is within reach and stages what follows a bump. Enter and exit events set
 * and clear the three reach flags, and each enter also moves `i` on to the next couple while none
 * has been bumped. The level's state then picks the walk, the win ending or the fall. Those
 * endings find their people through `i`, so a couple must have been met before they run. Subscribe
 * needs the level controller and the game events to exist.
 */
#include "game/minigames/pranks/omuz/behaviours.h"

#include "game/minigames/pranks/omuz/game_events.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/helpers/animation_hashes.h"

namespace MiniGames::Omuz {

using namespace AnimationHashes;

void Behaviours::Subscribe() {
    LevelController::current->OnLevelStateChanged.Add(*this, &Behaviours::OnLevelStateChanged);
    // `isInReach` stands for one of the member flags. The inner handlers capture it by reference
    // and so write to the member itself, long after this lambda has returned.
    const auto hintWhileInReach = [this](Event<>& enter, Event<>& exit, bool& isInReach) {
        enter.Add(*this, [this, &isInReach] {
            TutorialOnce->PlayTap();
            Meet(isInReach);
        });
        exit.Add(*this, [this, &isInReach] {
            TutorialOnce->Kill();
            isInReach = false;
        });
    };
    GameEvents& events = *GameEvents::current;
    hintWhileInReach(events.targetEnter, events.targetExit, TargetClick);
    hintWhileInReach(events.vipEnter, events.vipExit, VipClick);
    events.wrongEnter.Add(*this, [this] { Meet(WrongClick); });
    events.wrongExit.Add(*this, [this] { WrongClick = false; });
    GameManager::instance().isWatched.Add(*this, &Behaviours::IsWatched);
}

void Behaviours::UnSunscribe() {
    if (LevelController::current) LevelController::current->OnLevelStateChanged.Remove(*this);
    if (GameEvents* events = GameEvents::current.Get()) {
        for (Event<>* event : {&events->targetEnter, &events->targetExit, &events->wrongEnter,
                               &events->wrongExit, &events->vipEnter, &events->vipExit}) {
            event->Remove(*this);
        }
    }
}

void Behaviours::Meet(bool& isInReach) {
    isInReach = true;
    // The carts roll on after a bump, and a couple that they bring within reach is not the bumped one.
    const LevelState state = LevelController::current->State();
    const bool isLookingForCouple = state == LevelState::Ready || state == LevelState::GamePlay;
    // `i` starts at -1, so the first couple met is number 0. With three couples it goes 0, 1, 2
    // and then stays at 2; with none it stays at -1.
    if (isLookingForCouple && i + 1 < std::ssize(spawner->couple)) ++i;
}

void Behaviours::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::GamePlay) PlayerWalk();
    if (state == LevelState::Target || state == LevelState::Vip) Win();
    if (state == LevelState::Wrong) StartRoutine(WaitFall());
}

void Behaviours::PlayerWalk() {
    Player().animator->SetTrigger(walkHash);
    TriggerCouples(npcwalkHash);
}

void Behaviours::Win() {
    // The idle trigger goes to every couple, the bumped one included, before that pair gets its
    // own triggers.
    TriggerCouples(iddleHash);
    Bumped().animator->SetTrigger(searchHash);
    DropBooks();
    Partner().animator->SetTrigger(victoryHash);
    StartRoutine(WaitHappy());
    LetGo();
    StartRoutine(HolBooks());
}

// Sends each book to its own landing, starting from an entry that depends on the couple. For
// couple 2 and four landings, four books take entries 2, 3, 0 and 1; for the VIP the count starts
// one lower, at 1.
void Behaviours::DropBooks() {
    const ObjectList& landings = isVip ? bookPosVip : bookPos;
    int entry = isVip ? i - 1 : i;
    for (const Ref<Object>& book : Bumped().holditem) {
        const Object& landing = *landings.at(WrapIndex(entry++, static_cast<int>(landings.size())));
        // Taken from its old parent, so that the book no longer follows it while falling to the
        // landing.
        book->SetParent(GetObject());
        TweenMove(*book, landing.Position(), 0.5f).Ease(Ease::InSine).Delay(0.5f);
        TweenRotateTo(*book, landing.Rotation(), 0.5f);
    }
    Bumped().FallItems();
}

void Behaviours::LetGo() {
    // The holding hands are listed in the same order as the couples, so `i` serves for both.
    handHolder->StopHolder(Bumped(), Partner(), *spawner->holdingHands.at(i));
}

void Behaviours::TriggerCouples(int trigger) const {
    for (const Spawner::Couples& pair : spawner->couple) {
        pair.rightVisual->animator->SetTrigger(trigger);
        pair.leftVisual->animator->SetTrigger(trigger);
    }
}

Routine Behaviours::WaitHappy() {
    co_await Seconds(1);
    Player().animator->SetTrigger(playerTurnHash);
}

Routine Behaviours::WaitFall() {
    co_await Seconds(0.5f);
    TriggerCouples(iddleHash);
    Bumped().animator->SetTrigger(fallHash);
    Bumped().stun->Play();
    Player().hit->Play();
    Partner().animator->SetTrigger(reactHash);
    StartRoutine(WaitSad());
    LetGo();
}

Routine Behaviours::WaitSad() {
    co_await Seconds(1);
    Player().animator->SetTrigger(sadHash);
    PopUp(*fail);
    co_await Seconds(3);
    LevelController::current->UpdateLevelState(LevelState::Lose);
}

}  // namespace MiniGames::Omuz
