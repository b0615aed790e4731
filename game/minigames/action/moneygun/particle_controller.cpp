/*
 * Passes a particle's hit on to the struck man's CatchNote; the tag is tested first because other
 * objects need not have a Person.
 */
#include "game/minigames/action/moneygun/particle_controller.h"

#include "game/minigames/action/moneygun/person.h"

namespace MiniGames::MoneyGun {

void ParticleController::Awake() {
    GetObject().Get<ParticleSystem>().onCollision.Add(*this, [](Object& struck) {
        if (struck.tag == "Person") struck.Get<Person>().CatchNote();
    });
}

}  // namespace MiniGames::MoneyGun
