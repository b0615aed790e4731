/*
 * Start picks the templates by round, DrawKinds fills num2 with shuffled pairs of kinds, and each
 * entry then becomes one thing near the parent.
 */
#include "game/minigames/puzzles/sorting/spawn_sorting.h"

#include "game/shell/helpers/extensions.h"

namespace MiniGames::Sorting {
namespace {

constexpr float kScatter = 2;

}  // namespace

void SpawnSorting::Start() {
    if (Round() <= kPerfumeRound) objs = Round() == kPerfumeRound ? perfume : shoes;
    DrawKinds();
    for (const int kind : num2) {
        const float dz = Random::Range(-kScatter, kScatter);
        const float dx = Random::Range(-kScatter, kScatter);
        const WakeLater untilPlaced;
        Object& thing = Instantiate(objs.at(kind), *parent);
        thing.SetPosition(parent->Position() + Vec3(dx, 0, dz));
        // Cuts the name before its first bracket; without one, find returns npos and the name
        // stays whole.
        thing.name = thing.name.substr(0, thing.name.find('('));
    }
}

void SpawnSorting::DrawKinds() {
    const int kinds = static_cast<int>(objs.size());
    for (int kind = 0; kind < kinds; ++kind) num2.insert(num2.end(), 2, kind);
    // With 5 kinds and howManyFish at 12, extra starts at 2, so two more pairs make 14 things.
    for (int extra = howManyFish - 2 * kinds; extra > 0; --extra) {
        num2.insert(num2.end(), 2, Random::Range(0, kinds));
    }
    Extensions::Shuffle(num2);
}

}  // namespace MiniGames::Sorting
