/*
 * Picks the icon's colour, testing enabled before active so that a disabled button stays grey
 * whatever its colour overrides.
 */
#include "ui/toolbar/toolbar_button_state.h"

namespace nrv::ui {

QColor iconColour(const ToolbarButtonState& state) {
  if (!state.enabled) {
    return toolbar_colors::disabled;
  }
  if (state.active) {
    return state.activeColour.value_or(toolbar_colors::active);
  }
  return state.inactiveColour.value_or(toolbar_colors::inactive);
}

}  // namespace nrv::ui
