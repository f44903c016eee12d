// The start-up step "initialize_settings".
#pragma once

#include "core/state/state_holders.h"

namespace nrv::core {

// Loads config.json into the settings holder (or creates it), then lets the log file follow
// the "enableLogging" setting in force: the file's value, or the default (on) after a failed
// load, so the failure itself reaches the log file. Returns whether the load succeeded.
bool initializeSettings(StateHolders& holders);

}  // namespace nrv::core
