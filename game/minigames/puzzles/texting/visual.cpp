/*
 * Switches on a random look for each person and the next backdrop in rotation, then makes the
 * portrait. The stored count goes up after each pick, so the next run moves on.
 */
#include "game/minigames/puzzles/texting/visual.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "game/shell/data/stored_counter.h"

namespace Minigames::Texting {

using namespace engine;

namespace {

constexpr StoredCounter kNextEnvironment{"textingEnvironment"};

void Dress(const Object& person) {
    person.Child(Random::Range(1, person.ChildCount())).SetActive(true);
}

}  // namespace

void Visual::Awake() {
    Dress(*man);
    Dress(*woman);
    environments->Child(kNextEnvironment.Cycle(environments->ChildCount())).SetActive(true);
    kNextEnvironment.Increase();

    // Copied only after Dress, so that the portrait wears the same look.
    Object& profile = Instantiate(*man, *profileSpot);
    profile.SetPosition(kProfilePosition);
    profile.SetLocalScale(kProfileScale);
    profile.Get<Animator>().SetEnabled(false);
}

}  // namespace Minigames::Texting
