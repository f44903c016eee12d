/*
 * Derives changed copies of the view options and decides which side of the split a point is on.
 */
#include "core/state/view_options.h"

namespace nrv::core {

ViewOptions withAlphaGridToggled(ViewOptions options, std::optional<bool> value) {
  options.alphaGrid = value.value_or(!options.alphaGrid);
  return options;
}

ViewOptions withFalseColorToggled(ViewOptions options, std::optional<bool> value) {
  options.falseColor = value.value_or(!options.falseColor);
  return options;
}

ViewOptions withZebraToggled(ViewOptions options) {
  options.zebra = !options.zebra;
  return options;
}

bool isOnReferenceSide(const ViewOptions& options, PointF point) {
  if (!options.overlayEnabled) {
    return false;
  }
  const double coordinate = options.overlayMode == OverlayMode::splitVertical ? point.x : point.y;
  // The two comparisons are exact opposites, so a point on the line belongs to the reference side
  // unflipped and to the live side flipped.
  return options.overlayFlipped ? coordinate > options.splitPosition
                                : coordinate <= options.splitPosition;
}

}  // namespace nrv::core
