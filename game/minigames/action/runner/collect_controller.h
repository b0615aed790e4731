#pragma once

#include "engine/camera/spline.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::Runner {

// Keeps the bar and the stars, and decides which men follow the heroine.
class CollectController : public Behaviour {
public:
    static constexpr int kMostStars = 3;
    static inline Ref<CollectController> instance;

    Ref<SpriteRenderer> bar;
    // The scene lights the first, which is never lost.
    std::vector<Ref<SpriteRenderer>> stars;
    // The places of the first two followers. Later ones line up behind them, under the same parent.
    ObjectList pos;
    // What one pickup adds to the bar, and one obstacle takes from it.
    float barLoadNum = 0;
    Ref<SplineFollower> follower;

    int StarCount() const { return starCount; }

private:
    void Awake() override;

    void OnPickup(int kind);
    void OnObstacle(int kind);
    void GainStar(float fill);
    void LoseStar();
    // Takes the place of any tween that is on its way to the same value.
    void StepBar(float from, float to, float seconds);

    void OnMan(Object& male);
    void TakeFollower(Object& male, float delay);

    int starCount = 1;
    // While a star comes or goes, pickups and obstacles leave the bar alone.
    bool starCheck = false;
    // The fill for which the bar is heading.
    float i = 0;
    // Whether the next follower begins a row, and how far ahead of the slots that row is.
    bool man = true;
    float x = 0;
};

}  // namespace MiniGames::Runner
