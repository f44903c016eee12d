// The start-up step "initialize_api": starts the local HTTP API. It never ends the start-up:
// a port that is taken or any other trouble is shown, logged and reported, and the program
// runs on without the API.
#pragma once

#include "core/observable/observable.h"
#include "core/state/ui_state.h"
#include "input/api/api_server.h"

namespace nrv::input {

void startApiServer(ApiServer& server, core::Observable<core::UIState>& uiState);

}  // namespace nrv::input
