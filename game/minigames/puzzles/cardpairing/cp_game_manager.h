#pragma once

#include <array>
#include <vector>

#include "engine/particles/particle_system.h"
#include "game/minigames/common/tap_controller.h"
#include "game/minigames/puzzles/cardpairing/model_manager.h"

// A photo shows two of eight people. Tapping a man and a woman brings them together, and the couple of the
// photo wins the level.
namespace MiniGames::CardPairing {

class CPGameManager : public TapController {
public:
    static constexpr int kCouples = 4;
    static inline Ref<CPGameManager> current;

    Ref<ModelManager> mm;
    // The parent of those who are chosen.
    Ref<Object> people;
    // The pools, of at least `kCouples` each. Those who are chosen leave them.
    std::vector<Ref<Person>> men;
    std::vector<Ref<Person>> women;
    // By gender.
    std::array<Ref<Object>, 2> slots;
    Ref<ParticleSystem> confettiLeft;
    Ref<ParticleSystem> confettiRight;

    Ref<Person> targetMan;
    Ref<Person> targetWoman;
    // Who was last sent to each slot, and whether they still hold it.
    std::array<Ref<Person>, 2> selecteds;
    bool leftFilled = false;
    bool rightFilled = false;
    bool touchable = false;

    // Sends a tapped person to their slot, if it is free.
    void Move(Person& person);

private:
    void Awake() override;
    void OnTouchDown() override;

    void ChoosePeople();
    Routine Check();
};

}  // namespace MiniGames::CardPairing
