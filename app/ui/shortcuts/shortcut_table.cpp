/*
 * Holds the shortcut list in one static array and hands it out read-only. shortcutTable gives a
 * view of the whole array, while shortcutFor scans it by intent and copies out the match. Both
 * therefore work on the same entries, in the order written here.
 */
#include "ui/shortcuts/shortcut_table.h"

#include <array>

namespace nrv::ui {
namespace {

// Naming only the key leaves the four modifier flags at their default of false, so an entry made
// here is a bare key press.
ShortcutEntry entry(Qt::Key key, const char* label, ShortcutIntent intent, Icon icon) {
  return ShortcutEntry{ShortcutActivator{key}, QString::fromUtf8(label), intent, icon};
}

using I = ShortcutIntent;

// The size is part of the type, so a new row means raising 21 in both places. Too many rows fail
// to compile, but too few leave default entries at the end, with Qt::Key_unknown and the intent
// none.
const std::array<ShortcutEntry, 21>& table() {
  // Built on the first call and kept until the program ends. Keys must differ between rows,
  // because Qt treats two enabled shortcuts with the same sequence as ambiguous and does not emit
  // activated for them.
  static const std::array<ShortcutEntry, 21> entries{
      entry(Qt::Key_F1, "Toggle Toolbar", I::toggleToolbar, Icon::toolbarToggle),
      entry(Qt::Key_S, "Open Source Selector", I::toggleSourceSelector, Icon::selectSource),
      entry(Qt::Key_B, "Open/Close Stills Browser Menu", I::toggleFrameBrowser, Icon::frameBrowser),
      entry(Qt::Key_Delete, "Disable Still Overlay", I::disableOverlay, Icon::disableOverlay),
      entry(Qt::Key_D, "Toggle Still Overlay Split Direction", I::toggleSplitDirection,
            Icon::splitLeftRight),
      entry(Qt::Key_G, "Toggle Still Overlay Split Side", I::flipOverlaySide, Icon::flipTopBottom),
      entry(Qt::Key_Q, "Capture Still", I::captureStill, Icon::captureStill),
      entry(Qt::Key_R, "Toggle Rectangle Mask", I::toggleRectangleMask, Icon::rectangleMask),
      entry(Qt::Key_A, "Toggle Alpha Grid Background", I::toggleAlphaGrid, Icon::alphaGrid),
      entry(Qt::Key_Z, "Toggle Zebra", I::toggleZebra, Icon::zebra),
      entry(Qt::Key_C, "Toggle False Color Overlay", I::toggleFalseColor, Icon::falseColor),
      entry(Qt::Key_T, "Show/Hide Timecode", I::toggleTimecode, Icon::timecode),
      entry(Qt::Key_M, "Toggle Metadata", I::toggleMetadata, Icon::metadata),
      entry(Qt::Key_Y, "Toggle Color Filter Menu", I::toggleColorFilterMenu, Icon::colorFilter),
      entry(Qt::Key_L, "Toggle LUT", I::toggleLut, Icon::lut),
      entry(Qt::Key_P, "Toggle Color Picker", I::toggleColorPicker, Icon::colorPicker),
      entry(Qt::Key_F, "Toggle Focus Peaking", I::toggleFocusPeaking, Icon::focusAssist),
      entry(Qt::Key_X, "Open/Close Settings Menu", I::toggleSettings, Icon::settings),
      entry(Qt::Key_O, "Toggle Logs (when logging enabled)", I::toggleLogs, Icon::logs),
      entry(Qt::Key_H, "Show/Hide Keyboard Shortcut Overview", I::toggleShortcutOverview,
            Icon::keyboardShortcuts),
      entry(Qt::Key_F11, "Toggle Fullscreen", I::toggleFullscreen, Icon::fullscreenEnter),
  };
  return entries;
}

}  // namespace

// The span points into the static array, so callers may keep it.
std::span<const ShortcutEntry> shortcutTable() { return table(); }

std::optional<ShortcutEntry> shortcutFor(ShortcutIntent intent) {
  for (const ShortcutEntry& candidate : table()) {
    if (candidate.intent == intent) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace nrv::ui
