#pragma once
// A simulated source frame: eight vertical 75 % colour bars, RGBA.
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace nrv::ui::testing {

struct Rgb {
  std::uint8_t r, g, b;
};

inline constexpr std::array<Rgb, 8> kColourBars{{{191, 191, 191},
                                                 {191, 191, 0},
                                                 {0, 191, 191},
                                                 {0, 191, 0},
                                                 {191, 0, 191},
                                                 {191, 0, 0},
                                                 {0, 0, 191},
                                                 {0, 0, 0}}};

// Vertical bars of equal width, left to right, RGBA.
inline std::vector<std::uint8_t> barsRgba(int width, int height, std::span<const Rgb> bars) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
  const auto count = static_cast<int>(bars.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb bar = bars[static_cast<std::size_t>(x * count / width)];
      std::uint8_t* pixel = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
      pixel[0] = bar.r;
      pixel[1] = bar.g;
      pixel[2] = bar.b;
      pixel[3] = 255;
    }
  }
  return bytes;
}

inline std::vector<std::uint8_t> colourBarsRgba(int width, int height) {
  return barsRgba(width, height, kColourBars);
}

// A luma waveform of the bars as the scope would show it (580 x 256, transparent where empty):
// one level per bar, BT.709 weights, 255 at the top.
inline QImage lumaTraceOfBars() {
  QImage trace(580, 256, QImage::Format_RGBA8888);
  trace.fill(Qt::transparent);
  QPainter painter(&trace);
  painter.setPen(QColor(140, 255, 140));
  for (std::size_t bar = 0; bar < kColourBars.size(); ++bar) {
    const Rgb c = kColourBars[bar];
    const double luma = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    const int y = 255 - static_cast<int>(luma);
    const int left = static_cast<int>(bar * 580 / kColourBars.size());
    painter.drawLine(left, y, left + 580 / 8 - 1, y);
  }
  return trace;
}

}  // namespace nrv::ui::testing
