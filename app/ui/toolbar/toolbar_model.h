#pragma once
// What the toolbar shows, as a pure function of the state it reads: which buttons are there, in
// order, with their icons, tooltips and highlights, the overlay group's background and the count
// on the logs button.
#include "ui/shortcuts/shortcut_table.h"
#include "ui/toolbar/toolbar_button_state.h"

#include "core/settings/app_settings.h"
#include "core/state/mask_state.h"
#include "core/state/ui_state.h"
#include "core/state/view_options.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace nrv::ui {

enum class ToolbarButtonId {
  none,
  toggleToolbar,
  selectSource,
  saveReferenceFrame,
  frameBrowser,
  disableOverlay,
  splitDirection,
  flipOverlay,
  rectangleMask,
  resetMask,
  alphaGrid,
  zebra,
  falseColor,
  timecode,
  metadata,
  colorFilterMenu,
  colorPicker,
  focusAssist,
  settings,
  logs,
  fullscreen,
};

// The button's group in the row: the overlay and the mask buttons sit in boxes of their own.
enum class ToolbarGroup { none, overlay, mask };
ToolbarGroup groupOf(ToolbarButtonId id);

// The shortcut that runs the same action; nothing for "Reset Mask", which has no key.
std::optional<ShortcutIntent> intentOf(ToolbarButtonId id);

struct ToolbarInputs {
  core::UIState ui;
  core::AppSettings settings;
  core::ViewOptions view;
  core::MaskState mask;
  bool savingReferenceFrame = false;
  bool canSaveReferenceFrame = false;  // a still saver is there to call
  std::uint64_t unseenErrors = 0;      // unseen error and fatal log entries
};

struct ToolbarEntry {
  ToolbarButtonId id = ToolbarButtonId::none;
  ToolbarButtonState state;

  friend bool operator==(const ToolbarEntry&, const ToolbarEntry&) = default;
};

struct ToolbarModel {
  bool expanded = true;
  std::vector<ToolbarEntry> buttons;  // the shown ones, in row order
  QColor overlayGroupBackground;
  QColor background;  // behind the whole row
  std::uint64_t logsBadgeCount = 0;

  const ToolbarEntry* find(ToolbarButtonId id) const;
  friend bool operator==(const ToolbarModel&, const ToolbarModel&) = default;
};

ToolbarModel buildToolbar(const ToolbarInputs& inputs);

}  // namespace nrv::ui
