/*
 * Changes single fields of the UI state by updating a copy, so the other fields carry over.
 */
#include "core/state/ui_state_operations.h"

#include "core/log/log_service.h"

namespace nrv::core {

void setStatus(Observable<UIState>& uiState, std::string text, bool isError) {
  uiState.update([&](UIState state) {
    state.statusText = std::move(text);
    state.isStatusError = isError;
    return state;
  });
}

void setAppState(Observable<UIState>& uiState, AppState appState) {
  uiState.update([&](UIState state) {
    state.appState = appState;
    return state;
  });
}

void toggleLogs(Observable<UIState>& uiState, LogService& log, std::optional<bool> show) {
  const bool shown = show.value_or(!uiState.value().showLogs);
  uiState.update([&](UIState state) {
    state.showLogs = shown;
    return state;
  });
  // Sent after the update, so a handler reading the state finds the panel shown. Passing true
  // announces it even if the panel was open.
  if (shown) {
    broadcastEvent(log.logsViewedEvent());
  }
}

}  // namespace nrv::core
