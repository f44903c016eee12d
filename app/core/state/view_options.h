// How the picture is shown: the reference-still overlay and its split, the transparency
// grid, false colour and zebra.
#pragma once

#include <optional>

#include "core/settings/settings_enums.h"
#include "core/state/geometry.h"

namespace nrv::core {

struct ViewOptions {
  bool overlayEnabled = false;
  OverlayMode overlayMode = OverlayMode::splitVertical;
  double splitPosition = 0.5;  // fraction of the width (vertical split) or height
  bool overlayFlipped = false;
  bool alphaGrid = false;
  bool falseColor = false;  // also replaces the colour filter by the identity matrix
  bool zebra = false;

  bool operator==(const ViewOptions&) const = default;
};

// Copies with one option flipped, or set to the value when one is given. The plain setters of
// the other options are copy-and-replace updates of the holder.
ViewOptions withAlphaGridToggled(ViewOptions options, std::optional<bool> value = std::nullopt);
ViewOptions withFalseColorToggled(ViewOptions options, std::optional<bool> value = std::nullopt);
ViewOptions withZebraToggled(ViewOptions options);

// Whether a point, in the picture's own 0-to-1 coordinates, lies on the reference still's
// side of the split. Always false while the overlay is off.
bool isOnReferenceSide(const ViewOptions& options, PointF point);

}  // namespace nrv::core
