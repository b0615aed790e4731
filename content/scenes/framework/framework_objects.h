#pragma once

#include "engine/core/scene.h"

namespace content {

// Gives this run its settings resource and the local services, with their views. Call it once, after making
// the Application and before loading the first scene. Throws, naming the file and the place, if the settings
// are malformed.
void InstallLocalServices();

// Adds what starts the framework to the first scene: the injector, its installers and the popups' parent.
void AddFrameworkObjects(engine::Scene& scene);

}  // namespace content
