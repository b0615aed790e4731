#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::ShootArrow {

// The archer's aim, her shots, and what they do to a couple.
class ShootArrow : public MiniGameController {
public:
    // Blend shapes: the bow's, and that of the couples' faces.
    static constexpr int kDrawShape = 0;
    static constexpr int kSmittenShape = 4;

    // Degrees for each screen's length of drag, and the most of a screen that counts in one frame.
    float dragSpeed = 0;
    float dragSpeedLimit = 0;
    // What the drag turns. The main camera looks along it.
    Ref<Object> follow;

    Ref<SkinnedMeshRenderer> bow;
    Ref<Animator> woman;
    // One arrow rests on the bow; the other stands in for it in flight, under `parent`.
    Ref<Object> arrow;
    Ref<Object> shootedArrow;
    Ref<Object> parent;

    // The crosshair, and its pictures for no target and for a man.
    Ref<Image> target;
    std::array<Sprite, 2> targetTexts;

    // How many men have been hit.
    int isWin = 0;

    bool IsPullable() const { return isPullable; }

private:
    void Start() override;
    void Update() override;
    void OnTouchDown() override { isDrag = true; }
    void OnTouchUp() override;
    void OnDrag() override;

    bool CanAim() const;
    void TurnAim(Vec2 drag);
    Routine Shoot(Ref<Object> man);
    void LooseArrow(const Object& man);
    void Smite(Object& man);
    Routine DrawBow();
    Tween TweenDraw(float from, float to, float seconds);

    RoutineHandle drawing;
    bool isDrag = false;
    bool isPullable = true;
    // Set when the bow comes to full draw, until the routine that drew it has seen that.
    bool wait = false;
    // From a release until its man is marked as hit. No other shot counts meanwhile, or he might twice.
    bool isShooting = false;
};

}  // namespace MiniGames::ShootArrow
