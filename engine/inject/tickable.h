#pragma once

namespace engine {

// A service that its container calls once a frame, after the behaviours' updates.
class Tickable {
public:
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

}  // namespace engine
