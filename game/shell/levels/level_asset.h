#pragma once

#include <string>

#include "engine/render/sprite.h"

// Names a scene.
struct SceneField {
    std::string sceneName;

    operator const std::string&() const { return sceneName; }
};

// One entry of the level list.
struct LevelAsset {
    // Names its stored VIP mark.
    std::string id;
    SceneField asset;
    bool isVipScene = false;
    std::string vipPromotionalText;
    engine::Sprite vipImg;

    // Nonzero once the entry's VIP offer is spent.
    int HasVipUnlocked() const;
    // Spends the offer.
    void LockVip() const;
    // Makes it stand again.
    void UnLockVip() const;
};
