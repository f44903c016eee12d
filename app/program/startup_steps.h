// What the program starts, in order: the initialisation steps run after the window's first
// frame, and how they show their progress.
#pragma once

#include <vector>

#include "core/startup/startup_step.h"

namespace nrv::core {
struct StateHolders;
}

namespace nrv::program {

class DeviceServices;

// The initialisation steps, in order, on the run's state and device services.
std::vector<core::StartupStep> startupSteps(core::StateHolders& holders, DeviceServices& devices);

// Status text and application state hooks of the sequence.
core::StartupUi startupUi(core::StateHolders& holders);

}  // namespace nrv::program
