/*
 * Turns a snapshot of the application's state into a full description of the toolbar, without
 * touching widgets or state. buildToolbar adds the entries in row order, and button gives each one
 * its defaults, including the key found by going from id to intent to shortcut table. Buttons that
 * do not apply in the current state are left out rather than disabled: the row has 15 entries with
 * overlay, mask and logging off, and 20 with a split overlay, an active mask and logging on.
 */
#include "ui/toolbar/toolbar_model.h"

#include "ui/theme/theme_colors.h"

namespace nrv::ui {
namespace {

using Id = ToolbarButtonId;
using core::OverlayMode;

const QColor kOverlayGroupOn = colors::withOpacity(QColor(0x0F, 0x1D, 0x2B), 0.3);
const QColor kOverlayGroupOff = colors::withOpacity(QColor(0x14, 0x14, 0x14), 0.3);
const QColor kCollapsedBackground = colors::withOpacity(QColor(0x14, 0x14, 0x14), 0.4);

// Empty when the id has no intent or the intent has no table entry.
std::vector<Qt::Key> keysOf(Id id) {
  if (const auto intent = intentOf(id)) {
    if (const auto entry = shortcutFor(*intent)) {
      return {entry->activator.key};
    }
  }
  return {};
}

// Leaves the entry enabled, not busy and in the default colours; callers adjust the returned copy
// before adding it to the row.
ToolbarEntry button(Id id, const QString& tooltip, Icon icon, bool active = false) {
  ToolbarButtonState state;
  state.tooltip = tooltip;
  state.icon = icon;
  state.active = active;
  state.keys = keysOf(id);
  return {id, state};
}

// Adds two buttons with the overlay off, three in opacity mode, which has no split to turn or
// flip, and five in a split mode.
void addOverlayGroup(const ToolbarInputs& in, std::vector<ToolbarEntry>& row) {
  ToolbarEntry save = button(Id::saveReferenceFrame, "Save Reference Frame", Icon::captureStill);
  // Busy and enabled are separate: a save under way shows the ring, a missing still saver greys
  // the icon.
  save.state.busy = in.savingReferenceFrame;
  save.state.enabled = in.canSaveReferenceFrame;
  row.push_back(save);

  const QString browser = QString::fromUtf8(in.ui.showFrameBrowser ? "Close" : "Open") +
                          QStringLiteral(" Reference Frame Browser");
  row.push_back(button(Id::frameBrowser, browser, Icon::frameBrowser, in.ui.showFrameBrowser));

  if (!in.view.overlayEnabled) {
    return;
  }
  // Marked active because the button exists only while the overlay is on, and activeColour, here
  // red, applies only to active buttons.
  ToolbarEntry disable = button(Id::disableOverlay, "Disable Overlay", Icon::disableOverlay, true);
  disable.state.activeColour = toolbar_colors::red;
  row.push_back(disable);
  if (in.view.overlayMode == OverlayMode::opacity) {
    return;
  }
  // The direction button names what a press leads to, not the present split: in splitHorizontal it
  // reads "Split Vertical". The flip icon follows the present split instead.
  const bool topBottom = in.view.overlayMode == OverlayMode::splitHorizontal;
  row.push_back(topBottom ? button(Id::splitDirection, "Split Vertical", Icon::splitLeftRight)
                          : button(Id::splitDirection, "Split Horizontal", Icon::splitTopBottom));
  row.push_back(button(Id::flipOverlay, "Flip Overlay Side",
                       topBottom ? Icon::flipTopBottom : Icon::flipLeftRight));
}

}  // namespace

ToolbarGroup groupOf(ToolbarButtonId id) {
  switch (id) {
    case Id::saveReferenceFrame:
    case Id::frameBrowser:
    case Id::disableOverlay:
    case Id::splitDirection:
    case Id::flipOverlay:
      return ToolbarGroup::overlay;
    case Id::rectangleMask:
    case Id::resetMask:
      return ToolbarGroup::mask;
    default:
      return ToolbarGroup::none;
  }
}

std::optional<ShortcutIntent> intentOf(ToolbarButtonId id) {
  using I = ShortcutIntent;
  switch (id) {
    case Id::toggleToolbar:
      return I::toggleToolbar;
    case Id::selectSource:
      return I::toggleSourceSelector;
    case Id::saveReferenceFrame:
      return I::captureStill;
    case Id::frameBrowser:
      return I::toggleFrameBrowser;
    case Id::disableOverlay:
      return I::disableOverlay;
    case Id::splitDirection:
      return I::toggleSplitDirection;
    case Id::flipOverlay:
      return I::flipOverlaySide;
    case Id::rectangleMask:
      return I::toggleRectangleMask;
    case Id::alphaGrid:
      return I::toggleAlphaGrid;
    case Id::zebra:
      return I::toggleZebra;
    case Id::falseColor:
      return I::toggleFalseColor;
    case Id::timecode:
      return I::toggleTimecode;
    case Id::metadata:
      return I::toggleMetadata;
    case Id::colorFilterMenu:
      return I::toggleColorFilterMenu;
    case Id::colorPicker:
      return I::toggleColorPicker;
    case Id::focusAssist:
      return I::toggleFocusPeaking;
    case Id::settings:
      return I::toggleSettings;
    case Id::logs:
      return I::toggleLogs;
    case Id::fullscreen:
      return I::toggleFullscreen;
    // Listed by name instead of under a default, so a compiler that checks enum switches can point
    // out a new id that has no case.
    case Id::none:
    case Id::resetMask:
      break;
  }
  return std::nullopt;
}

// Null when the button is not shown. The pointer leads into buttons and holds only until that
// vector changes.
const ToolbarEntry* ToolbarModel::find(ToolbarButtonId id) const {
  for (const ToolbarEntry& entry : buttons) {
    if (entry.id == id) {
      return &entry;
    }
  }
  return nullptr;
}

ToolbarModel buildToolbar(const ToolbarInputs& in) {
  ToolbarModel model;
  model.expanded = in.ui.isToolbarExpanded;
  // Collapsing changes the background and the first button's icon here, but drops no entry from
  // the row.
  model.background = model.expanded ? QColor(Qt::transparent) : kCollapsedBackground;
  model.overlayGroupBackground = in.view.overlayEnabled ? kOverlayGroupOn : kOverlayGroupOff;
  model.logsBadgeCount = in.unseenErrors;

  std::vector<ToolbarEntry>& row = model.buttons;
  row.push_back(button(Id::toggleToolbar, "Toggle Toolbar",
                       in.ui.isToolbarExpanded ? Icon::toolbarCollapse : Icon::toolbarExpand));
  row.push_back(button(Id::selectSource, "Select Source", Icon::selectSource));
  addOverlayGroup(in, row);
  row.push_back(
      button(Id::rectangleMask, "Toggle Rectangle Mask", Icon::rectangleMask, in.mask.active));
  if (in.mask.active) {
    row.push_back(button(Id::resetMask, "Reset Mask", Icon::resetMask));
  }
  row.push_back(button(Id::alphaGrid, "Toggle Alpha Grid", Icon::alphaGrid, in.view.alphaGrid));
  row.push_back(button(Id::zebra, "Toggle Zebra", Icon::zebra, in.view.zebra));
  row.push_back(button(Id::falseColor, "Toggle False Color", Icon::falseColor, in.view.falseColor));
  row.push_back(button(Id::timecode, "Toggle Timecode", Icon::timecode, in.ui.showTimecode));
  row.push_back(button(Id::metadata, "Toggle Metadata", Icon::metadata, in.ui.showMetadata));
  ToolbarEntry filter = button(Id::colorFilterMenu, "Toggle Color Filter Menu", Icon::colorFilter,
                               in.ui.showFilterMenu);
  // Amber tells that a LUT or color filter is on while the menu is closed; with the menu open the
  // entry is active and takes the active colour instead.
  if (in.settings.lutEnabled || in.settings.colorFilterEnabled) {
    filter.state.inactiveColour = toolbar_colors::amber;
  }
  row.push_back(filter);
  row.push_back(
      button(Id::colorPicker, "Toggle Color Picker", Icon::colorPicker, in.ui.showColorPicker));
  row.push_back(button(Id::focusAssist, "Toggle Focus Assist", Icon::focusAssist,
                       in.settings.peakingEnabled));
  row.push_back(button(Id::settings, "Toggle Settings", Icon::settings, in.ui.showSettings));
  // With logging off the button goes, though logsBadgeCount is still filled in.
  if (in.settings.enableLogging) {
    row.push_back(button(Id::logs, "Toggle Logs", Icon::logs, in.ui.showLogs));
  }
  row.push_back(button(Id::fullscreen, "Toggle Fullscreen",
                       in.ui.isFullscreen ? Icon::fullscreenExit : Icon::fullscreenEnter,
                       in.ui.isFullscreen));
  return model;
}

}  // namespace nrv::ui
