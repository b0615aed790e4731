#pragma once

#include <limits>
#include <vector>

#include "engine/inject/scene_context.h"

namespace framework {

// Starts the framework, before anything else in its scene wakes: it takes charge of the scene's context,
// or makes one, adds the installers on its own object, and runs it.
class PelkoFrameworkInjector : public engine::Behaviour {
public:
    // The scene's first context, which will no longer run by itself. Null if there is none.
    engine::SceneContext* Context();
    static void SetContextAutoRun(engine::SceneContext& context, bool isActive);
    // Warns of a scene with several contexts, and stops them all from running by themselves.
    void ValidateScene();

private:
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
    void Awake() override;

    std::vector<engine::SceneContext*> SceneContexts() const;
    engine::SceneContext& CreateContext();
    void StartFramework();

    engine::Ref<engine::SceneContext> cachedContext;
};

}  // namespace framework
