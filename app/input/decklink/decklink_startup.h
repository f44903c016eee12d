// The start-up step "initialize_decklink": creates the DeckLink service and lists the devices.
#pragma once

#include <functional>

#include "core/observable/observable.h"
#include "core/state/ui_state.h"

namespace nrv::input {

class DeckLinkService;

// Shows and logs the progress, creates the service on first use and lists the devices. A
// library that is missing or fails and a device list that cannot be read are shown and logged
// as errors, and start-up goes on without DeckLink devices: the step always succeeds.
bool loadDeckLinkDevices(core::Observable<core::UIState>& uiState,
                         const std::function<DeckLinkService&()>& service);

}  // namespace nrv::input
