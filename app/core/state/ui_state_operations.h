// Changes of the UI state holder that more than one screen or service makes.
#pragma once

#include <optional>
#include <string>

#include "core/observable/observable.h"
#include "core/state/ui_state.h"

namespace nrv::core {

class LogService;

void setStatus(Observable<UIState>& uiState, std::string text, bool isError = false);
void setAppState(Observable<UIState>& uiState, AppState appState);
// Shows the log panel when show is true, hides it when false, flips it when not given.
// Showing it announces the log service's logsViewedEvent (its unseen counters reset).
void toggleLogs(Observable<UIState>& uiState, LogService& log,
                std::optional<bool> show = std::nullopt);

}  // namespace nrv::core
