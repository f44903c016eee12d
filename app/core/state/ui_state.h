// What the window shows: the application phase, the status line and which panels are open.
#pragma once

#include <string>

#include "core/settings/settings_enums.h"

namespace nrv::core {

struct UIState {
  AppState appState = AppState::loading;
  std::string statusText;
  bool isStatusError = false;
  bool showSettings = false;
  bool showFrameBrowser = false;
  bool showFilterMenu = false;
  bool showTimecode = false;
  bool showMetadata = false;
  bool showLogs = false;
  bool showColorPicker = false;
  bool showKeyboardShortcuts = false;
  bool isToolbarExpanded = true;
  bool isFullscreen = false;
  bool texturesInitialized = false;

  bool operator==(const UIState&) const = default;
};

// "UIState(appState: AppState.loading, statusText: , ...)".
std::string toText(const UIState& state);

}  // namespace nrv::core
