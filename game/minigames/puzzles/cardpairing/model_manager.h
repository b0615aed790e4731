#pragma once

#include <vector>

#include "game/minigames/common/staging.h"
#include "game/minigames/puzzles/cardpairing/person.h"

namespace MiniGames::CardPairing {

// Puts the people on their spots, and takes the photo.
class ModelManager : public Behaviour {
public:
    // Where the couple stands for the photo, in the space of `targetScene`, and in which poses.
    static constexpr Vec3 kManInPhoto{-0.09100008f, 1.435f, -7.576f};
    static constexpr Vec3 kWomanInPhoto{0.07200003f, 1.443f, -7.586f};
    static constexpr int kManPose = 9;
    static constexpr int kWomanPose = 10;

    // The spots that are still free.
    ObjectList positions;
    Ref<Object> targetScene;
    Ref<Object> photoCamera;

    // Throws if there are more people than spots.
    void Insert(const std::vector<Person*>& people);
    void TakeTargetPicture(const Person& man, const Person& woman);

private:
    Object& PoseCopyOf(const Person& person, int pose, const Vec3& place);
    Routine CloseShutter();
};

}  // namespace MiniGames::CardPairing
