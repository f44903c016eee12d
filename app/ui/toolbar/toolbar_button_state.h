#pragma once
// What one toolbar button shows: built afresh from the application's state on every change.
#include "ui/theme/icons.h"

#include <QColor>
#include <QString>
#include <Qt>

#include <optional>
#include <vector>

namespace nrv::ui {

namespace toolbar_colors {
inline constexpr QColor disabled{0x9E, 0x9E, 0x9E};
inline constexpr QColor active{0x21, 0x96, 0xF3};
inline constexpr QColor inactive{0xFF, 0xFF, 0xFF};
inline constexpr QColor red{0xF4, 0x43, 0x36};
inline constexpr QColor amber{0xFF, 0xC1, 0x07};
}  // namespace toolbar_colors

struct ToolbarButtonState {
  QString tooltip;
  Icon icon = Icon::close;
  bool enabled = true;        // false: there is nothing to press (shown grey)
  bool active = false;        // highlighted
  std::vector<Qt::Key> keys;  // named in the tooltip
  bool busy = false;          // a progress ring in place of the icon, not pressable
  std::optional<QColor> inactiveColour;
  std::optional<QColor> activeColour;

  friend bool operator==(const ToolbarButtonState&, const ToolbarButtonState&) = default;
};

// Grey without a handler; else the active colour (blue by default) while active, the inactive
// colour (white by default) otherwise.
QColor iconColour(const ToolbarButtonState& state);

}  // namespace nrv::ui
