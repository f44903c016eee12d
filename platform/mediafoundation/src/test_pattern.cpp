/*
 * Draws a moving test picture in several pixel layouts, so that a receiver can recompute the
 * expected bytes from layout, size and frame index alone. patternFrameBytes decides whether a size
 * fits a layout, and renderTestPattern relies on that answer before it touches the output.
 * patternRows then builds one row of colour bars and one of grey ramp, both crossed by a white
 * band whose position follows the frame index. The layout's encoder turns these into bytes, which
 * are copied down the picture. Opaque layouts skip the picture and get a byte sequence instead.
 */
#include "nrv_mf/test_pattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace nrv::sim {
namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

struct Yuv {
  std::uint8_t y, u, v;
};

// 75 % bars in the usual order: white, yellow, cyan, green, magenta, red, blue, black.
constexpr std::array<Rgb, 8> kBars{{{191, 191, 191},
                                    {191, 191, 0},
                                    {0, 191, 191},
                                    {0, 191, 0},
                                    {191, 0, 191},
                                    {191, 0, 0},
                                    {0, 0, 191},
                                    {0, 0, 0}}};
// Full white, so the band stands out even on the white bar, which is only 191.
constexpr Rgb kBand{255, 255, 255};
// At width 64 the band is back at its first column after 16 frames, so frames 0 and 16 are
// identical.
constexpr std::uint32_t kBandStepPixels = 4;

// Rounds before clamping. The bounds are long because lround returns long and std::clamp takes a
// single type.
std::uint8_t clampToByte(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// BT.709, limited range: what a camera sends in its YUV formats.
Yuv toYuv(Rgb rgb) {
  const double r = rgb.r / 255.0, g = rgb.g / 255.0, b = rgb.b / 255.0;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  // The divisors are 2 * (1 - 0.0722) and 2 * (1 - 0.2126), which bring both colour differences
  // into -0.5 to 0.5. Grey has no difference, so the 191 bar becomes y 180 with u and v at 128.
  return {clampToByte(16.0 + 219.0 * y), clampToByte(128.0 + 224.0 * (b - y) / 1.8556),
          clampToByte(128.0 + 224.0 * (r - y) / 1.5748)};
}

// Every picture row belongs to one of two bands (bars above, ramp below) and all rows of a band
// are alike, so a frame is two rendered rows copied down the picture.
struct PatternRows {
  std::vector<Rgb> bars;
  std::vector<Rgb> ramp;
  std::uint32_t barRowCount;
};

PatternRows patternRows(std::uint32_t width, std::uint32_t height, std::uint64_t frameIndex) {
  // The ramp gets the lower third, rounded down: height 8 gives 6 bar rows and 2 ramp rows, and
  // heights below 3 have no ramp at all.
  PatternRows rows{std::vector<Rgb>(width), std::vector<Rgb>(width), height - height / 3};
  const std::uint32_t bandWidth = std::max<std::uint32_t>(2, width / 32);
  // The width must not be zero here; renderTestPattern rejects such sizes before calling.
  const std::uint64_t bandStart = (frameIndex * kBandStepPixels) % width;
  for (std::uint32_t x = 0; x < width; ++x) {
    // Adding the width first keeps the unsigned difference from going below zero and lets the band
    // wrap. At width 640 and frame 158 it starts at 632 and is 20 wide, covering 632 to 639 and 0
    // to 11.
    const bool inBand = (x + width - bandStart) % width < bandWidth;
    // Runs from 0 in the first column to 255 in the last; a single column would divide by zero and
    // gets 0.
    const auto level = static_cast<std::uint8_t>(width > 1 ? x * 255ULL / (width - 1) : 0);
    // At width 64 each bar is 8 columns wide: column 7 gives index 0 and column 8 gives index 1.
    rows.bars[x] = inBand ? kBand : kBars[std::size_t{x} * kBars.size() / width];
    rows.ramp[x] = inBand ? kBand : Rgb{level, level, level};
  }
  return rows;
}

// Returns a reference to the member itself, as renderNv12 tells the bands apart by comparing
// addresses.
const std::vector<Rgb>& rowAt(const PatternRows& rows, std::uint32_t y) {
  return y < rows.barRowCount ? rows.bars : rows.ramp;
}

// Writes one encoded row per band with `encode`, then copies it into every row of its band.
// `rowOffset(y)` gives where picture row y starts, which is how bottom-up layouts differ.
template <typename Encode, typename RowOffset>
void writeRows(const PatternRows& rows, std::uint32_t height, std::size_t rowBytes,
               std::uint8_t* out, Encode encode, RowOffset rowOffset) {
  std::vector<std::uint8_t> barRow(rowBytes), rampRow(rowBytes);
  encode(rows.bars, barRow.data());
  encode(rows.ramp, rampRow.data());
  for (std::uint32_t y = 0; y < height; ++y) {
    const auto& source = y < rows.barRowCount ? barRow : rampRow;
    std::memcpy(out + rowOffset(y), source.data(), rowBytes);
  }
}

// Packs two pixels into four bytes. Each pixel keeps its own luma, while the pair shares the
// average u and v, rounded half up. The width must be even, or the last pixel would not be
// written.
void encodePacked422(const std::vector<Rgb>& row, std::uint8_t* out, bool lumaFirst) {
  for (std::size_t x = 0; x + 1 < row.size(); x += 2) {
    const Yuv left = toYuv(row[x]), right = toYuv(row[x + 1]);
    const auto u = static_cast<std::uint8_t>((left.u + right.u + 1) / 2);
    const auto v = static_cast<std::uint8_t>((left.v + right.v + 1) / 2);
    std::uint8_t* p = out + x * 2;
    if (lumaFirst) {
      p[0] = left.y, p[1] = u, p[2] = right.y, p[3] = v;
    } else {
      p[0] = u, p[1] = left.y, p[2] = v, p[3] = right.y;
    }
  }
}

void renderNv12(const PatternRows& rows, std::uint32_t width, std::uint32_t height,
                std::uint8_t* out) {
  writeRows(
      rows, height, width, out,
      [](const std::vector<Rgb>& row, std::uint8_t* p) {
        for (std::size_t x = 0; x < row.size(); ++x) p[x] = toYuv(row[x]).y;
      },
      [width](std::uint32_t y) { return std::size_t{y} * width; });
  // A chroma row serves two picture rows; both lie in the same band except where the bands
  // meet. So there are at most three distinct chroma rows, each encoded once.
  const auto encodeChroma = [](const std::vector<Rgb>& top, const std::vector<Rgb>& bottom) {
    std::vector<std::uint8_t> row(top.size());
    for (std::size_t x = 0; x + 1 < top.size(); x += 2) {
      const Yuv a = toYuv(top[x]), b = toYuv(top[x + 1]), c = toYuv(bottom[x]),
                d = toYuv(bottom[x + 1]);
      row[x] = static_cast<std::uint8_t>((a.u + b.u + c.u + d.u + 2) / 4);
      row[x + 1] = static_cast<std::uint8_t>((a.v + b.v + c.v + d.v + 2) / 4);
    }
    return row;
  };
  const std::vector<std::uint8_t> barsChroma = encodeChroma(rows.bars, rows.bars);
  const std::vector<std::uint8_t> rampChroma = encodeChroma(rows.ramp, rows.ramp);
  const std::vector<std::uint8_t> seamChroma = encodeChroma(rows.bars, rows.ramp);
  // The chroma plane follows the luma plane directly: for 32x4 it starts at byte 128 and takes 64
  // bytes.
  std::uint8_t* chroma = out + std::size_t{width} * height;
  for (std::uint32_t cy = 0; cy < height / 2; ++cy) {
    const bool topBars = &rowAt(rows, cy * 2) == &rows.bars;
    const bool bottomBars = &rowAt(rows, cy * 2 + 1) == &rows.bars;
    // Bars lie above the ramp, so a ramp row on top means ramp below too. The mixed row is needed
    // when the number of bar rows is odd: height 4 has 3, so chroma row 1 covers bar row 2 and
    // ramp row 3.
    const auto& source = topBars && bottomBars ? barsChroma : !topBars ? rampChroma : seamChroma;
    std::memcpy(chroma + std::size_t{cy} * width, source.data(), width);
  }
}

}  // namespace

// Returns 0 for a size the layout cannot hold, which renderTestPattern treats as a refusal.
std::size_t patternFrameBytes(PixelLayout layout, std::uint32_t width, std::uint32_t height) {
  const std::size_t pixels = std::size_t{width} * height;
  if (pixels == 0) return 0;
  switch (layout) {
    case PixelLayout::yuy2:
    case PixelLayout::uyvy:
      return width % 2 == 0 ? pixels * 2 : 0;
    case PixelLayout::nv12:
      return width % 2 == 0 && height % 2 == 0 ? pixels * 3 / 2 : 0;
    case PixelLayout::rgb24BottomUp:
      // Rows are written without padding, so only widths whose rows already end on a 4-byte
      // boundary are accepted: 64 gives 192 bytes, but 66 gives 198 and is refused.
      return (std::size_t{width} * 3) % 4 == 0 ? pixels * 3 : 0;
    case PixelLayout::rgb32:
      return pixels * 4;
    case PixelLayout::opaque:
      return std::max<std::size_t>(64, pixels / 4);
    case PixelLayout::none:
      return 0;
  }
  return 0;
}

bool renderTestPattern(PixelLayout layout, std::uint32_t width, std::uint32_t height,
                       std::uint64_t frameIndex, std::span<std::uint8_t> out) {
  const std::size_t bytes = patternFrameBytes(layout, width, height);
  if (bytes == 0 || out.size() < bytes) return false;
  if (layout == PixelLayout::opaque) {
    // The sum wraps at 256, and the frame index shifts the whole sequence, so neighbouring frames
    // differ in every byte.
    for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(i + frameIndex);
    return true;
  }
  const PatternRows rows = patternRows(width, height, frameIndex);
  const auto topDown = [width](std::size_t bytesPerPixel) {
    // The row size is captured by value because the returned lambda outlives the bytesPerPixel
    // parameter.
    return [rowBytes = width * bytesPerPixel](std::uint32_t y) { return y * rowBytes; };
  };
  switch (layout) {
    case PixelLayout::yuy2:
    case PixelLayout::uyvy: {
      const bool lumaFirst = layout == PixelLayout::yuy2;
      writeRows(
          rows, height, std::size_t{width} * 2, out.data(),
          [lumaFirst](const std::vector<Rgb>& row, std::uint8_t* p) {
            encodePacked422(row, p, lumaFirst);
          },
          topDown(2));
      return true;
    }
    case PixelLayout::nv12:
      renderNv12(rows, width, height, out.data());
      return true;
    case PixelLayout::rgb24BottomUp:
      // Picture row 0 goes last in the buffer: at height 8 it starts at 7 * width * 3, and row 7
      // starts at 0.
      writeRows(
          rows, height, std::size_t{width} * 3, out.data(),
          [](const std::vector<Rgb>& row, std::uint8_t* p) {
            for (const Rgb& px : row) *p++ = px.b, *p++ = px.g, *p++ = px.r;
          },
          [width, height](std::uint32_t y) { return std::size_t{height - 1 - y} * width * 3; });
      return true;
    case PixelLayout::rgb32:
      writeRows(
          rows, height, std::size_t{width} * 4, out.data(),
          [](const std::vector<Rgb>& row, std::uint8_t* p) {
            for (const Rgb& px : row) *p++ = px.b, *p++ = px.g, *p++ = px.r, *p++ = 255;
          },
          topDown(4));
      return true;
    case PixelLayout::opaque:
    case PixelLayout::none:
      break;
  }
  return false;
}

}  // namespace nrv::sim
