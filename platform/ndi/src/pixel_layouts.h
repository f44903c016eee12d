// The byte layouts of the FourCCs a simulated sender can send, and the writer that puts a test
// pattern into a frame buffer of that layout. Rows are tightly packed; planes follow each other.
#pragma once

#include <cstdint>
#include <vector>

#include "test_pattern.h"

namespace nrv::sim {

// Colour-difference weights of a Y'CbCr matrix (BT.709 for HD and up, BT.601 below).
struct YuvMatrix {
  float kr = 0.2126F;
  float kb = 0.0722F;
};
YuvMatrix yuvMatrixForHeight(int32_t height);

using RowWriter = void (*)(const Rgba* row, int32_t width, const YuvMatrix& matrix, uint8_t* out);

struct Plane {
  int64_t rowBytes = 0;
  int32_t rows = 0;
  int32_t imageRowsPerRow = 1;  // 2 for vertically subsampled chroma
  RowWriter writer = nullptr;
};

struct PixelLayout {
  bool known = false;  // false: not a listed FourCC, the frame is width x height x 4 zero bytes
  int32_t widthMultiple = 1;
  int32_t heightMultiple = 1;
  std::vector<Plane> (*planesFor)(int32_t width, int32_t height) = nullptr;

  int64_t frameBytes(int32_t width, int32_t height) const;
  // Bytes of one row of the first plane (the frame record's line stride).
  int64_t lineStrideBytes(int32_t width, int32_t height) const;
  // The same with `padding` bytes after each row of the first plane; every other plane's rows
  // grow in the proportion of its row length to the first plane's.
  int64_t paddedFrameBytes(int32_t width, int32_t height, int32_t padding) const;
  int64_t paddedLineStrideBytes(int32_t width, int32_t height, int32_t padding) const;
};

PixelLayout pixelLayoutFor(uint32_t fourCC);

// Row stride of `plane` of a frame whose first plane has rows of `firstStride` bytes.
int64_t planeStride(const std::vector<Plane>& planes, const Plane& plane, int64_t firstStride);

// Copies a tightly packed frame (frameBytes long) into out (paddedFrameBytes long) with the
// padding after every row; the padding bytes are 0xEE, so a reader that ignores the stride
// shows them.
void padFrameRows(const PixelLayout& layout, int32_t width, int32_t height, int32_t padding,
                  const uint8_t* tight, uint8_t* out);

// Writes the pattern into out, which holds pixelLayoutFor(fourCC).frameBytes(w, h) bytes.
void writePatternFrame(uint32_t fourCC, const PatternFrame& pattern, uint8_t* out);

}  // namespace nrv::sim
