/*
 * Looks marker colours up in a fixed table and formats a sampled colour as two lines of text,
 * without keeping any state.
 */
#include "ui/scopes/markers/marker_palette.h"

#include <array>

namespace nrv::ui {

QColor markerColour(int markerNumber) {
  static constexpr std::array<QRgb, 9> palette{0xFC0303, 0xFC9003, 0xF4FC03, 0x77FC03, 0x03FCBE,
                                               0x03A5FC, 0x4E03FC, 0xE803FC, 0xFC0362};
  if (markerNumber < core::kFirstMarkerNumber || markerNumber > core::kLastMarkerNumber) {
    return QColor(Qt::gray);
  }
  // The range check keeps the index inside the table: marker 1 reads entry 0 and marker 9 entry 8.
  return QColor(palette[static_cast<std::size_t>(markerNumber - core::kFirstMarkerNumber)]);
}

QString pixelColorText(const core::PixelColor& c) {
  return QStringLiteral("R: %1 G: %2 B: %3\nY: %4 U: %5 V: %6")
      .arg(c.r)
      .arg(c.g)
      .arg(c.b)
      .arg(c.y)
      .arg(c.u)
      .arg(c.v);
}

}  // namespace nrv::ui
