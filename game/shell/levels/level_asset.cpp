/*
 * Keeps an entry's VIP mark in the preferences, as one integer under a key made from the entry's
 * id.
 */
#include "game/shell/levels/level_asset.h"

#include "engine/platform/preferences.h"

using namespace engine;

namespace {

std::string VipMarkKey(const std::string& id) {
    // The spelling is part of the stored key; another one would lose the marks already saved.
    return "isVipUnloct" + id;
}

}  // namespace

int LevelAsset::HasVipUnlocked() const {
    return Preferences::GetInt(VipMarkKey(id));
}

void LevelAsset::LockVip() const {
    Preferences::SetInt(VipMarkKey(id), 1);
}

void LevelAsset::UnLockVip() const {
    Preferences::SetInt(VipMarkKey(id), 0);
}
