/*
 * Taps the two people who belong together until the level has its result. The guessing route first
 * taps everyone else, and then goes on as the winning one does.
 */
#include "game/minigames/puzzles/cardpairing/cp_game_manager.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::CardPairing;

void TapFace(Playthrough& game, const Person& person) {
    game.Wait(2 * kReactionSeconds);
    // The tap goes 1.55 units above the person's position, at the height of the face.
    game.Tap(game.ScreenPointOf(person.GetObject().Position() + 1.55f * kUp));
}

void Begin(Playthrough& game) {
    game.Wait(1.2f);
    game.Tap(game.ScreenPoint(0.5f, 0.2f));
}

// Someone who already holds a slot is only sent back once the other slot is filled too.
void PairTheCouple(Playthrough& game) {
    Begin(game);
    const auto& level = game.Find<CPGameManager>();
    while (!game.HasResult()) {
        for (const Ref<Person>& person : {level.targetMan, level.targetWoman}) {
            // Locked people are left alone, and the loop comes round again for whoever is still
            // not locked.
            if (!person->isLocked) TapFace(game, *person);
        }
        game.Wait(1);
    }
}

void GuessWrongFirst(Playthrough& game) {
    Begin(game);
    for (const Person* person : game.Find<CPGameManager>().people->FindAllInChildren<Person>()) {
        if (!person->isTarget) TapFace(game, *person);
    }
    PairTheCouple(game);
}

const Player kPlayer("CardPairing", {{"win", GameState::Complete, PairTheCouple},
                                     {"guess", GameState::Complete, GuessWrongFirst}});

}  // namespace
}  // namespace playtest
