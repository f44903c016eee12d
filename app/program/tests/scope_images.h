// What the end-to-end tests read from the scope images the renderer fills.
#pragma once

#include <QImage>

#include <utility>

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

}  // namespace nrv::testing
