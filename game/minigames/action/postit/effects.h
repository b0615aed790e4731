#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/minigames/common/mini_game.h"

// What the level shows in answer to the player.
namespace MiniGames::PostIt {

class ParticleEffectController : public Behaviour {
public:
    static inline Ref<ParticleEffectController> current;

    Ref<ParticleSystem> speedFx;
    Ref<ParticleSystem> jumpFx;

    void PlaySpeedFx();
    void StopSpeedFx() { speedFx->Stop(); }
    void StopJumpFx() { jumpFx->Stop(); }

private:
    void Awake() override { current = this; }
};

class EmojiController : public Behaviour {
public:
    static inline Ref<EmojiController> current;

    // At least three.
    std::vector<Ref<ParticleSystem>> emoji;

    void PlayRandom() { emoji.at(Random::Range(0, 3))->Play(); }

private:
    void Awake() override { current = this; }
};

// Flashes the tap zone on a boost.
class ClickAreaColor : public Behaviour {
public:
    static inline Ref<ClickAreaColor> current;

    Ref<Image> ClickAreaImg;
    Color normal;
    Color clicked;

    void Flash();

private:
    void Awake() override { current = this; }
};

// The sign that bobs over the trampoline until the runner is there.
class JumpBoostText : public Behaviour {
public:
    static inline Ref<JumpBoostText> current;

    Ref<Object> jumpBoost;

    void Close() { GetObject().SetActive(false); }

private:
    void Awake() override { current = this; }
    void Start() override;
};

class Tranboline : public Behaviour {
public:
    static inline Ref<Tranboline> current;

    // Blend shape 0 sags, and 1 springs back.
    Ref<SkinnedMeshRenderer> mesh;
    float blendTime = 0.3f;

    void Bounce();

private:
    void Awake() override { current = this; }
    Tween TweenShape(int shape, float& weight, float end);

    float blendValue = 0;
    float blendValue2 = 0;
};

}  // namespace MiniGames::PostIt
