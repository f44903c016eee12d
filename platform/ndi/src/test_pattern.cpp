#include "test_pattern.h"

#include <algorithm>
#include <array>

namespace nrv::sim {

namespace {

constexpr float kBarLevel = 0.75F;
// White, yellow, cyan, green, magenta, red, blue, black.
constexpr std::array<Rgba, 8> kBars{{{kBarLevel, kBarLevel, kBarLevel},
                                     {kBarLevel, kBarLevel, 0.0F},
                                     {0.0F, kBarLevel, kBarLevel},
                                     {0.0F, kBarLevel, 0.0F},
                                     {kBarLevel, 0.0F, kBarLevel},
                                     {kBarLevel, 0.0F, 0.0F},
                                     {0.0F, 0.0F, kBarLevel},
                                     {0.0F, 0.0F, 0.0F}}};

int32_t evenDown(int32_t value) { return value & ~1; }

int32_t boxWidth(int32_t width) { return std::max(2, evenDown(width / 16)); }

std::vector<Rgba> barsRow(int32_t width) {
  std::vector<Rgba> row(static_cast<size_t>(width));
  for (int32_t x = 0; x < width; ++x) {
    const auto bar = static_cast<size_t>(int64_t{x} * 8 / width);
    row[static_cast<size_t>(x)] = kBars[bar];
  }
  return row;
}

std::vector<Rgba> rampRow(int32_t width) {
  std::vector<Rgba> row(static_cast<size_t>(width));
  const float last = static_cast<float>(std::max(1, width - 1));
  for (int32_t x = 0; x < width; ++x) {
    const float level = static_cast<float>(x) / last;
    row[static_cast<size_t>(x)] = {level, level, level};
  }
  return row;
}

void addBand(PatternFrame& frame, int32_t first, int32_t end, std::vector<Rgba> row) {
  if (end > first) {
    frame.bands.push_back({first, end, std::move(row)});
  }
}

}  // namespace

const PatternBand& PatternFrame::bandAt(int32_t y) const {
  const auto it =
      std::upper_bound(bands.begin(), bands.end(), y,
                       [](int32_t row, const PatternBand& b) { return row < b.endRow; });
  return it == bands.end() ? bands.back() : *it;
}

int32_t movingBoxLeft(int32_t width, int64_t frameIndex) {
  const int32_t travel = width - boxWidth(width);
  if (travel <= 0) {
    return 0;
  }
  const int64_t step = std::max(2, evenDown(width / 120));
  return evenDown(static_cast<int32_t>((frameIndex * step) % travel));
}

PatternFrame makeTestPattern(int32_t width, int32_t height, int64_t frameIndex) {
  PatternFrame frame{width, height, {}};
  const int32_t barsEnd = std::max(std::min(height, 2), evenDown(height * 2 / 3));
  const int32_t boxHeight = std::min(barsEnd, std::max(2, evenDown(height / 8)));
  const int32_t boxTop = evenDown((barsEnd - boxHeight) / 2);
  const int32_t boxBottom = boxTop + boxHeight;

  std::vector<Rgba> boxRow = barsRow(width);
  const int32_t left = movingBoxLeft(width, frameIndex);
  const int32_t right = std::min(width, left + boxWidth(width));
  std::fill(boxRow.begin() + left, boxRow.begin() + right, Rgba{1.0F, 1.0F, 1.0F});

  addBand(frame, 0, boxTop, barsRow(width));
  addBand(frame, boxTop, boxBottom, std::move(boxRow));
  addBand(frame, boxBottom, barsEnd, barsRow(width));
  addBand(frame, barsEnd, height, rampRow(width));
  return frame;
}

}  // namespace nrv::sim
