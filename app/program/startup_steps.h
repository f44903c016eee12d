// What the program starts, in order: the initialisation steps run after the window's first
// frame, and how they show their progress.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/shutdown/shutdown_sequence.h"
#include "core/startup/startup_step.h"

namespace nrv::core {
class LogService;
struct StateHolders;
}  // namespace nrv::core

namespace nrv::input {
class ApiServer;
}

namespace nrv::program {

class DeviceServices;

// The local HTTP API on the address and port given, serving the device services' lists. It
// starts listening in "initialize_api".
std::unique_ptr<input::ApiServer> createApiServer(core::StateHolders& holders,
                                                  DeviceServices& devices, std::string bindAddress,
                                                  int port);

// The initialisation steps, in order, on the run's state and device services.
std::vector<core::StartupStep> startupSteps(core::StateHolders& holders, DeviceServices& devices,
                                            input::ApiServer& api);

// Status text and application state hooks of the sequence.
core::StartupUi startupUi(core::StateHolders& holders);

// The shutdown phases, in order: NDI, cameras, DeckLink, audio, textures, renderer, log.
std::vector<core::ShutdownPhase> shutdownPhases(core::StateHolders& holders,
                                                DeviceServices& devices, core::LogService& log);
// Status text and application state hooks of the shutdown.
core::ShutdownUi shutdownUi(core::StateHolders& holders);

}  // namespace nrv::program
