#pragma once

#include "engine/physics/listeners.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::HeadSorting {

// What takes up a place on a shelf: a head or a free slot. Homes are only ever exchanged, so each place has
// exactly one occupant, wherever the objects happen to be flying.
class Occupant : public Behaviour, public TriggerListener {
public:
    const Vec3& FirstPos() const { return firstPos; }
    // Null until it has settled, in the level's first moments.
    Object* HomeShelf() const { return homeShelf.Get(); }

    // The last shelf trigger that it entered.
    Ref<Object> raf;
    // The routine that records its first home.
    RoutineHandle wait;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    // Takes the place where it stands for its home.
    virtual void Settle();

    void SwapHomes(Occupant& other);

private:
    Vec3 firstPos{0};
    Ref<Object> homeShelf;
};

}  // namespace MiniGames::HeadSorting
