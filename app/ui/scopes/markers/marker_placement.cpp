/*
 * Turns pointer positions and key events into new marker records. Each step takes the present
 * record and returns a changed copy, or the same value when nothing applies, so the caller has to
 * store the result. A number key sets the selected marker, later pointer positions sample and
 * place it, and a key release clears the selection. Positions stay relative to the picture area
 * until a texture pixel is needed for sampling.
 */
#include "ui/scopes/markers/marker_placement.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace nrv::ui {

core::PointF relativePointerPosition(QPointF pointer, QSizeF area) {
  if (area.width() <= 0.0 || area.height() <= 0.0) {
    return {};
  }
  return {std::clamp(pointer.x() / area.width(), 0.0, 1.0),
          std::clamp(pointer.y() / area.height(), 0.0, 1.0)};
}

QPoint texturePixelAt(core::PointF relative, QSize texture) {
  const auto along = [](double share, int side) {
    // On a side of 1920, a share of 0.5 gives pixel 960, while 1.0 gives 1920 and is brought back
    // to 1919 below.
    const double pixel = std::trunc(std::clamp(share, 0.0, 1.0) * side);
    // The inner max keeps the upper bound at 0 for an empty texture, since std::clamp needs its
    // low bound not to exceed its high one.
    return std::clamp(static_cast<int>(pixel), 0, std::max(side - 1, 0));
  };
  return {along(relative.x, texture.width()), along(relative.y, texture.height())};
}

std::optional<int> markerNumberForKey(const QString& text) {
  bool whole = false;
  const int number = text.toInt(&whole);
  // Empty or non-numeric text fails the conversion and leaves `whole` false.
  if (!whole || number < core::kFirstMarkerNumber || number > core::kLastMarkerNumber) {
    return std::nullopt;
  }
  return number;
}

core::ColorPickerData afterKeyPress(const core::ColorPickerData& present, int key,
                                    const QString& text) {
  if (key == Qt::Key_Backspace) {
    if (!present.selectedMarkerIndex) {
      return present;
    }
    // The selection goes along with the marker; left set, the next pointer move would place the
    // removed marker again.
    return core::withSelectedMarker(core::withoutMarker(present, *present.selectedMarkerIndex),
                                    std::nullopt);
  }
  if (const std::optional<int> number = markerNumberForKey(text)) {
    // This only selects; the marker gets its place and colour from the next afterPointerAt.
    return core::withSelectedMarker(present, number);
  }
  return present;
}

core::ColorPickerData afterKeyRelease(const core::ColorPickerData& present) {
  return core::withSelectedMarker(present, std::nullopt);
}

core::ColorPickerData afterPointerAt(const core::ColorPickerData& present, core::PointF relative,
                                     const MarkerPictures& pictures) {
  if (!present.selectedMarkerIndex) {
    return present;
  }
  const bool fromReference = core::isOnReferenceSide(pictures.options, relative);
  const QPoint pixel =
      texturePixelAt(relative, fromReference ? pictures.referenceTexture : pictures.liveTexture);
  const core::ColorPickerMarkerData* placed =
      core::findMarker(present, *present.selectedMarkerIndex);
  const core::PixelColor color = pictures.readPixel
                                     ? pictures.readPixel(pixel.x(), pixel.y(), fromReference)
                                     : (placed != nullptr ? placed->data : core::PixelColor{});
  return core::withMarker(present, *present.selectedMarkerIndex,
                          core::ColorPickerMarkerData{color, relative});
}

}  // namespace nrv::ui
