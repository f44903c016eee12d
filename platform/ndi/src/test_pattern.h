// The simulated senders' picture: 75% colour bars over a luma ramp, with a white box that moves
// across the bars by one step a frame. The picture is a few bands of identical rows, so a frame
// of any layout is written by converting one row per band and copying it down the band.
#pragma once

#include <cstdint>
#include <vector>

namespace nrv::sim {

struct Rgba {
  float r = 0.0F;
  float g = 0.0F;
  float b = 0.0F;
  float a = 1.0F;
};

struct PatternBand {
  int32_t firstRow = 0;
  int32_t endRow = 0;  // one past the last row
  std::vector<Rgba> row;
};

struct PatternFrame {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<PatternBand> bands;  // cover rows 0..height-1 in order; boundaries are even rows

  // The band that holds row y (0 <= y < height).
  const PatternBand& bandAt(int32_t y) const;
};

// Left edge of the moving box in the frame with this index.
int32_t movingBoxLeft(int32_t width, int64_t frameIndex);
PatternFrame makeTestPattern(int32_t width, int32_t height, int64_t frameIndex);

}  // namespace nrv::sim
