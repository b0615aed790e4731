#pragma once

#include "engine/core/scene.h"

class CurrencyManager;
class LevelCounterController;

// The strip along the top of the safe area. Each function makes a canvas of its own.
namespace content::screens {

LevelCounterController& AddLevelLabel(engine::Scene& scene, int sortOrder);
void AddCoinsAndToggle(engine::Scene& scene, int sortOrder, CurrencyManager& currency);

}  // namespace content::screens
