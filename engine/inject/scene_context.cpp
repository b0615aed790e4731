/*
 * Builds the scene's container once, on waking or by a call to Run, and has each installer fill
 * it.
 */
#include "engine/inject/scene_context.h"

namespace engine {

void SceneContext::Awake() {
    if (autoRun) Run();
}

void SceneContext::Run() {
    if (container) throw InjectionError(Describe() + " has run already.");
    container = std::make_shared<Container>();
    for (const Ref<InstallerBehaviour>& installer : installers) installer->InstallBindings(*container);
}

}  // namespace engine
