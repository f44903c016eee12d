#pragma once
// The one table of single-key shortcuts. It feeds the main screen's key bindings, the key named in
// each toolbar button's tooltip and the "Keyboard Shortcuts" overview.
#include "ui/theme/icons.h"

#include <QString>
#include <Qt>

#include <optional>
#include <span>

namespace nrv::ui {

// What a shortcut does; the toolbar's buttons run the same actions.
enum class ShortcutIntent {
  none,  // does nothing: text fields bind every key to it so that typing never triggers a shortcut
  toggleToolbar,
  toggleSourceSelector,
  toggleFrameBrowser,
  disableOverlay,
  toggleSplitDirection,
  flipOverlaySide,
  captureStill,
  toggleRectangleMask,
  toggleAlphaGrid,
  toggleZebra,
  toggleFalseColor,
  toggleTimecode,
  toggleMetadata,
  toggleColorFilterMenu,
  toggleLut,
  toggleColorPicker,
  toggleFocusPeaking,
  toggleSettings,
  toggleLogs,
  toggleShortcutOverview,
  toggleFullscreen,
};

// One trigger key and the modifiers that must be held with it (none, for every entry of the table).
struct ShortcutActivator {
  Qt::Key key = Qt::Key_unknown;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool meta = false;

  friend bool operator==(const ShortcutActivator&, const ShortcutActivator&) = default;
};

struct ShortcutEntry {
  ShortcutActivator activator;
  QString label;
  ShortcutIntent intent = ShortcutIntent::none;
  Icon icon = Icon::close;

  friend bool operator==(const ShortcutEntry&, const ShortcutEntry&) = default;
};

// The 21 shortcuts in the order the overview lists them.
std::span<const ShortcutEntry> shortcutTable();

// The entry of an intent; nothing for ShortcutIntent::none.
std::optional<ShortcutEntry> shortcutFor(ShortcutIntent intent);

}  // namespace nrv::ui
