#pragma once
// Test pictures of the simulated cameras: colour bars over a luma ramp, with a white band that
// moves four pixels a frame so that consecutive frames differ and motion is visible.

#include <cstddef>
#include <cstdint>
#include <span>

namespace nrv::sim {

// Byte layouts the simulated cameras can fill. `opaque` stands for compressed or otherwise
// unrendered subtypes: the sample is a filler of a fixed size that nobody can display.
enum class PixelLayout {
  none = 0,
  yuy2,           // Y0 U Y1 V, 4:2:2
  uyvy,           // U Y0 V Y1, 4:2:2
  nv12,           // Y plane, then interleaved U V plane at half width and half height
  rgb24BottomUp,  // B G R per pixel, last picture row first
  rgb32,          // B G R X per pixel, top row first
  opaque,
};

// Bytes of one frame, or 0 when the layout cannot hold this size (the 4:2:2 layouts need an
// even width, NV12 an even width and height, and RGB24 rows a length that is a whole number
// of 32-bit words, as rows carry no padding here).
std::size_t patternFrameBytes(PixelLayout layout, std::uint32_t width, std::uint32_t height);

// Fills `out` with frame `frameIndex` of the pattern. Returns false, writing nothing, when the
// size is not possible for the layout or `out` is smaller than patternFrameBytes(). Opaque
// frames are filled with a repeating byte count so that a copy can still be checked.
bool renderTestPattern(PixelLayout layout, std::uint32_t width, std::uint32_t height,
                       std::uint64_t frameIndex, std::span<std::uint8_t> out);

}  // namespace nrv::sim
