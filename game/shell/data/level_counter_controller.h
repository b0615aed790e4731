#pragma once

#include "engine/ui/text.h"

// Shows the number of the level.
class LevelCounterController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;

    void ChangeLevelCount() const;
};
