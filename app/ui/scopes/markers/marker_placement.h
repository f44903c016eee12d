#pragma once
// What the picture's keys and pointer do to the colour-picker markers: a number key held while
// the pointer moves over the picture places that marker under it, Backspace removes the held
// one, and releasing a key ends the placement. Pure functions over the state records.
#include "core/state/color_picker_data.h"
#include "core/state/view_options.h"

#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <optional>

class QKeyEvent;

namespace nrv::ui {

// Reads the colour at a pixel of the live picture, or of the reference still.
using MarkerPixelReader = std::function<core::PixelColor(int x, int y, bool fromReference)>;

// The pointer's position relative to the picture area, each coordinate within 0 to 1: a pointer
// outside the picture (a drag that left it) places at the nearest edge. An empty area gives
// (0, 0).
core::PointF relativePointerPosition(QPointF pointer, QSizeF area);

// The pixel of a picture `texture` big under a relative position: truncated, and on the last
// row or column for a position on the right or bottom edge (1.0 would be one past it).
QPoint texturePixelAt(core::PointF relative, QSize texture);

// The marker number a key press selects: "1" to "9"; none for "0", other text or none.
std::optional<int> markerNumberForKey(const QString& text);

// What one key event does to the markers.
core::ColorPickerData afterKeyPress(const core::ColorPickerData& present, int key,
                                    const QString& text);
core::ColorPickerData afterKeyRelease(const core::ColorPickerData& present);

// The held marker sampled at `relative`: on the reference side of the overlay from the still
// (its texture's size), else from the live picture; without a reader it keeps its colour until
// the next frame's sample. Without a held key, unchanged.
struct MarkerPictures {
  const core::ViewOptions& options;
  QSize liveTexture;
  QSize referenceTexture;
  const MarkerPixelReader& readPixel;
};
core::ColorPickerData afterPointerAt(const core::ColorPickerData& present, core::PointF relative,
                                     const MarkerPictures& pictures);

}  // namespace nrv::ui
