#pragma once

namespace sdk {

struct ViewTemplates;

// Installs the local implementation of every service for this run, after reading the data folder's
// services.json if there is one. They keep the engine's time, and nothing leaves the machine.
void InstallLocalServices(const ViewTemplates& views);

}  // namespace sdk
