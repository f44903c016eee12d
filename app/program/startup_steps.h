// What the program starts, in order: the device-side services created before the window,
// the initialisation steps run after its first frame, and how they show their progress.
// Defined in startup_steps.cpp, which is part of the program itself (it wires every layer).
#pragma once

#include <vector>

#include "core/startup/startup_step.h"

namespace nrv::core {

// Renderer, NDI, camera and DeckLink services, in that order; each logs its own outcome.
void createDeviceServices();

// The initialisation steps, in order.
std::vector<StartupStep> startupSteps();

// Status text and application state hooks of the sequence.
StartupUi startupUi();

}  // namespace nrv::core
