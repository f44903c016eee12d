#pragma once
// Test pictures of the simulated devices: 75% colour bars over a grey ramp, with a white box
// that moves along the bars from frame to frame, packed in the device's pixel format.

#include <cstdint>
#include <vector>

#include "nrv_decklink_api/decklink_codes.h"

namespace nrv::sim::decklink {

// Bytes of one row of width pixels; 0 for a format the generator cannot pack.
std::int32_t rowBytesFor(nrv::decklink::PixelFormat format, std::int32_t width);

class TestPattern {
 public:
  TestPattern(std::int32_t width, std::int32_t height, nrv::decklink::PixelFormat format);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t rowBytes() const { return rowBytes_; }
  nrv::decklink::PixelFormat format() const { return format_; }

  // The picture of frame frameIndex: height rows of rowBytes bytes.
  std::vector<std::uint8_t> render(std::uint64_t frameIndex) const;
  // The same picture written over `out`, which keeps its memory when it has the size already.
  void renderInto(std::uint64_t frameIndex, std::vector<std::uint8_t>& out) const;

  // Left edge of the moving box in frame frameIndex.
  std::int32_t boxLeft(std::uint64_t frameIndex) const;

 private:
  struct Rgb {
    float r, g, b;
  };
  std::vector<std::uint8_t> packRow(const std::vector<Rgb>& pixels) const;
  std::vector<Rgb> barsRow() const;

  std::int32_t width_;
  std::int32_t height_;
  nrv::decklink::PixelFormat format_;
  std::int32_t rowBytes_;
  bool bt601_;  // SD pictures use the BT.601 matrix, larger ones BT.709
  std::int32_t barsHeight_;
  std::int32_t boxTop_;
  std::int32_t boxHeight_;
  std::int32_t boxWidth_;
  std::vector<std::uint8_t> packedBars_;
  std::vector<std::uint8_t> packedRamp_;
};

}  // namespace nrv::sim::decklink
