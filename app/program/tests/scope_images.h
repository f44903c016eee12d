// What the end-to-end tests read from the pictures and scope images the renderer fills.
#pragma once

#include <QImage>

#include <cstdint>
#include <utility>

#include "core/settings/app_settings.h"

namespace nrv::testing {

// The first and last waveform column that shows any trace, or {-1, -1}.
inline std::pair<int, int> litColumns(const QImage& waveform) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < waveform.width(); ++x) {
    for (int y = 0; y < waveform.height(); ++y) {
      if (qAlpha(waveform.pixel(x, y)) > 0 && qGray(waveform.pixel(x, y)) > 10) {
        first = first < 0 ? x : first;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

// Pixels of exactly this colour, on every other row (the focus-assist colour: the test
// patterns have none of their own).
inline std::int64_t pixelsOfColour(const QImage& picture, const core::RgbaBytes& colour) {
  const QRgb wanted = qRgba(colour[0], colour[1], colour[2], colour[3]);
  std::int64_t count = 0;
  for (int y = 0; y < picture.height(); y += 2) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == wanted) ++count;
    }
  }
  return count;
}

}  // namespace nrv::testing
