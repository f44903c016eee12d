/*
 * Writes the UI state as one line of text by chaining a field call per member.
 */
#include "core/state/ui_state.h"

#include "core/settings/record_text.h"

namespace nrv::core {

// Fields appear in the order of the struct's declaration. A new member has to be added here by
// hand, whereas the defaulted equality takes it in by itself.
std::string toText(const UIState& s) {
  return RecordText("UIState")
      .field("appState", s.appState)
      .field("statusText", s.statusText)
      .field("isStatusError", s.isStatusError)
      .field("showSettings", s.showSettings)
      .field("showFrameBrowser", s.showFrameBrowser)
      .field("showFilterMenu", s.showFilterMenu)
      .field("showTimecode", s.showTimecode)
      .field("showMetadata", s.showMetadata)
      .field("showLogs", s.showLogs)
      .field("showColorPicker", s.showColorPicker)
      .field("showKeyboardShortcuts", s.showKeyboardShortcuts)
      .field("isToolbarExpanded", s.isToolbarExpanded)
      .field("isFullscreen", s.isFullscreen)
      .field("texturesInitialized", s.texturesInitialized)
      .str();
}

}  // namespace nrv::core
