#pragma once

#include "engine/core/behaviour.h"

// Makes its object bob and spin for ever.
class RollObjects : public engine::Behaviour {
private:
    void Start() override;
};
