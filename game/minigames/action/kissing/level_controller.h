#pragma once

#include "engine/ui/canvas.h"
#include "game/minigames/common/level_states.h"
#include "game/minigames/common/staging.h"

// A marker slides along a bar, and each tap blows a kiss at another woman's man. The kiss reaches him if the
// marker is in the heart zone; otherwise it goes wide, and the player tries again.
namespace MiniGames::Kissing {

class SliderController;

enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3, WaitForNext = 4 };

// Also announces its state once in every frame.
class LevelController : public LevelWithStates<LevelStates, Behaviour> {
public:
    // The marker's local x at the far end of its run.
    static constexpr float kMarkerEnd = 180;
    static inline Ref<LevelController> instance;

    Ref<SliderController> sliderController;
    // The first is the instruction card.
    ObjectList task;
    Ref<CanvasGroup> barGroup;
    // His outfits, of which one is switched on.
    ObjectList man;
    // Whether a press may begin play.
    bool wait = false;

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void BeginPlay();
};

}  // namespace MiniGames::Kissing
