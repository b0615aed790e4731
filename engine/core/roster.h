#pragma once

#include <vector>

#include "engine/core/run_state.h"

namespace engine {

// The enabled behaviours of one type, in the order they were enabled, for the system that drives them.
// A behaviour joins in OnEnable and leaves in OnDisable.
template <class T>
class Roster {
public:
    static void Add(T& member) { RunState<Roster>().members.push_back(&member); }
    static void Remove(T& member) { std::erase(RunState<Roster>().members, &member); }

    // Loop over a copy if the loop can run game code. The pointers stay valid until the frame's end.
    static const std::vector<T*>& All() { return RunState<Roster>().members; }

private:
    std::vector<T*> members;
};

}  // namespace engine
