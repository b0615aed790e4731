/*
 * Decides, as its scene wakes, whether to start the framework or merely to run the scene's own
 * context. The test is the published host: without one, the installers on this object are merged
 * into the scene's context, which is created if need be, and the context is run. Contexts are
 * stopped from running by themselves first, since the injector must extend the installer list
 * before the run.
 */
#include "framework/core/startup/pelko_framework_injector.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "framework/core/pelko_framework.h"

namespace framework {

using engine::InstallerBehaviour;
using engine::SceneContext;

SceneContext* PelkoFrameworkInjector::Context() {
    if (cachedContext) {
        if (cachedContext->GetScene().Name() != GetScene().Name()) cachedContext = nullptr;
        return cachedContext.Get();
    }
    const std::vector<SceneContext*> contexts = SceneContexts();
    if (contexts.empty()) return nullptr;
    cachedContext = contexts.front();
    // Finding the context also takes control of it: from here on it runs only when someone calls
    // Run.
    SetContextAutoRun(*cachedContext, false);
    return cachedContext.Get();
}

void PelkoFrameworkInjector::SetContextAutoRun(SceneContext& context, bool isActive) {
    engine::Log::Info("{}", context.GetObject().name);
    context.autoRun = isActive;
}

void PelkoFrameworkInjector::ValidateScene() {
    const std::vector<SceneContext*> contexts = SceneContexts();
    if (contexts.size() < 2) return;
    engine::Log::Warning("The scene {} holds more than one scene context. Disabling the injector's context.",
                         GetScene().Name());
    // All of them are stopped, including the first, which Context() still returns and Awake may
    // run by hand.
    for (SceneContext* context : contexts) SetContextAutoRun(*context, false);
}

void PelkoFrameworkInjector::Awake() {
    ValidateScene();
    // No host yet means that this is the first scene to bring the framework up.
    if (!PelkoFramework::frameworkHandler) return StartFramework();

    // A context on the injector's own object is the framework's, which has been installed already.
    SceneContext* context = Context();
    if (context && context != GetObject().Find<SceneContext>()) context->Run();
}

std::vector<SceneContext*> PelkoFrameworkInjector::SceneContexts() const {
    return GetScene().Root().FindAllInChildren<SceneContext>();
}

SceneContext& PelkoFrameworkInjector::CreateContext() {
    // Holds back the waking of the new object until this function returns, so that autoRun is
    // already false when the context wakes. Otherwise it could run before its installers are set.
    const engine::WakeLater wakeLater;
    auto& context = GetScene().Create("SceneContext").Add<SceneContext>();
    context.autoRun = false;
    return context;
}

void PelkoFrameworkInjector::StartFramework() {
    engine::Log::Warning("Scene does not have a PelkoFramework.");
    engine::Log::Warning("Adding additional installers");
    SceneContext* found = Context();
    SceneContext& context = found ? *found : CreateContext();

    std::vector<engine::Ref<InstallerBehaviour>> installers;
    // Drops null entries and repeats, keeping the first occurrence. With A and B on this object
    // and B and C in the context, the result is A, B, C.
    const auto addOnce = [&installers](engine::Ref<InstallerBehaviour> installer) {
        if (installer && std::ranges::count(installers, installer) == 0) installers.push_back(installer);
    };
    for (const auto& behaviour : GetObject().Behaviours())
        addOnce(dynamic_cast<InstallerBehaviour*>(behaviour.get()));
    for (const auto& installer : context.installers) addOnce(installer);
    // Replaced only after the loop above has read the old list, and before Run, which needs the
    // merged one.
    context.installers = std::move(installers);
    context.Run();
}

}  // namespace framework
