#pragma once

#include <memory>
#include <vector>

#include "engine/inject/installer.h"

namespace engine {

// A scene's container, and the installers that fill it.
class SceneContext : public Behaviour {
public:
    std::vector<Ref<InstallerBehaviour>> installers;
    // Whether it runs by itself when it wakes.
    bool autoRun = true;

    // Builds the container and runs the installers in order. Throws InjectionError if it has run before.
    void Run();
    // Null until it has run.
    Container* GetContainer() const { return container.get(); }

private:
    static constexpr int kBeforeOrdinaryBehaviours = -9999;

    int ExecutionOrder() const override { return kBeforeOrdinaryBehaviours; }
    void Awake() override;

    std::shared_ptr<Container> container;
};

}  // namespace engine
