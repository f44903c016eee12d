/*
 * Draws the test picture from three packed rows: colour bars, grey ramp, and bars with the white
 * box. The first two never change and are packed once in the constructor; the box row is packed
 * again for each frame. Rendering then copies one of the three into each line of the picture.
 * Colours stay R'G'B' floats until packRow turns them into the bytes of the chosen pixel format.
 */
#include "test_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nrv::sim::decklink {

using nrv::decklink::PixelFormat;

namespace {

// Components on the 10-bit scale; the 8-bit format drops the two lowest bits.
struct YCbCr10 {
  std::uint32_t y, cb, cr;
};

// Maps 0..1 onto low..high with rounding, so 0.75 between 64 and 940 gives 721. The clamp keeps
// results inside the range, and so inside the bit field that a packer shifts them into.
std::uint32_t quantize(float value, float low, float high) {
  return static_cast<std::uint32_t>(
      std::lround(low + std::clamp(value, 0.0f, 1.0f) * (high - low)));
}

// Video-range 10-bit Y'CbCr from R'G'B' in 0..1.
YCbCr10 toYCbCr10(float r, float g, float b, bool bt601) {
  const float kr = bt601 ? 0.299f : 0.2126f;
  const float kb = bt601 ? 0.114f : 0.0722f;
  const float y = kr * r + (1 - kr - kb) * g + kb * b;
  // The divisors scale both colour differences to -0.5..0.5. Pure blue in BT.709 has y = 0.0722,
  // so cb = 0.9278 / 1.8556 = 0.5, which becomes 960 after the shift by 0.5. Grey gives 0 and
  // lands on 512.
  const float cb = (b - y) / (2 * (1 - kb));
  const float cr = (r - y) / (2 * (1 - kr));
  return {quantize(y, 64, 940), quantize(cb + 0.5f, 64, 960), quantize(cr + 0.5f, 64, 960)};
}

void putWordLe(std::uint8_t* out, std::uint32_t word) {
  out[0] = static_cast<std::uint8_t>(word);
  out[1] = static_cast<std::uint8_t>(word >> 8);
  out[2] = static_cast<std::uint8_t>(word >> 16);
  out[3] = static_cast<std::uint8_t>(word >> 24);
}

void putWordBe(std::uint8_t* out, std::uint32_t word) {
  out[0] = static_cast<std::uint8_t>(word >> 24);
  out[1] = static_cast<std::uint8_t>(word >> 16);
  out[2] = static_cast<std::uint8_t>(word >> 8);
  out[3] = static_cast<std::uint8_t>(word);
}

}  // namespace

std::int32_t rowBytesFor(PixelFormat format, std::int32_t width) {
  switch (format) {
    case PixelFormat::yuv8:
      return width * 2;
    case PixelFormat::yuv10:
      // Rows are padded to whole blocks of 48 pixels in 128 bytes: width 1280 needs 27 blocks,
      // 3456 bytes.
      return (width + 47) / 48 * 128;
    case PixelFormat::bgra8:
    case PixelFormat::argb8:
      return width * 4;
    case PixelFormat::rgb10:
      // Blocks of 64 pixels at four bytes each, so 1920 pixels take 30 blocks, 7680 bytes.
      return (width + 63) / 64 * 256;
    case PixelFormat::rgb12:
      // Eight pixels of 36 bits fill 36 bytes; a started group counts as whole.
      return (width + 7) / 8 * 36;
    case PixelFormat::unspecified:
      return 0;
  }
  // Reached by a value that matches no enumerator, which a cast from an integer can produce.
  return 0;
}

TestPattern::TestPattern(std::int32_t width, std::int32_t height, PixelFormat format)
    : width_(width),
      height_(height),
      format_(format),
      rowBytes_(rowBytesFor(format, width)),
      bt601_(height <= 576),
      barsHeight_(height * 2 / 3),
      boxTop_(height / 4),
      boxHeight_(std::max(1, height / 8)),
      boxWidth_(std::max(2, width / 16)) {
  packedBars_ = packRow(barsRow());
  std::vector<Rgb> ramp(static_cast<std::size_t>(width));
  for (std::int32_t x = 0; x < width; ++x) {
    // A picture one pixel wide would divide by zero, so its ramp is black.
    const float level = width > 1 ? static_cast<float>(x) / static_cast<float>(width - 1) : 0.0f;
    ramp[static_cast<std::size_t>(x)] = {level, level, level};
  }
  packedRamp_ = packRow(ramp);
}

std::vector<TestPattern::Rgb> TestPattern::barsRow() const {
  // White, yellow, cyan, green, magenta, red, blue at 75%.
  static constexpr Rgb kBars[] = {{0.75f, 0.75f, 0.75f}, {0.75f, 0.75f, 0}, {0, 0.75f, 0.75f},
                                  {0, 0.75f, 0},         {0.75f, 0, 0.75f}, {0.75f, 0, 0},
                                  {0, 0, 0.75f}};
  std::vector<Rgb> row(static_cast<std::size_t>(width_));
  // Integer division spreads the seven bars over the width: at 1920, column 274 is still in bar 0
  // and column 275 starts bar 1.
  for (std::int32_t x = 0; x < width_; ++x)
    row[static_cast<std::size_t>(x)] = kBars[x * 7 / width_];
  return row;
}

// The box moves by a fixed step and wraps before it would leave the picture. At width 1920 the
// step is 16 and the travel 1800, so frame 112 is at 1792 and frame 113 at 1808 - 1800 = 8. The
// lower limits avoid a modulo by zero and a box that stands still because its step rounds to zero.
std::int32_t TestPattern::boxLeft(std::uint64_t frameIndex) const {
  const std::int32_t travel = std::max(1, width_ - boxWidth_);
  const std::int32_t step = std::max(1, width_ / 120);
  return static_cast<std::int32_t>((frameIndex * static_cast<std::uint64_t>(step)) %
                                   static_cast<std::uint64_t>(travel));
}

std::vector<std::uint8_t> TestPattern::render(std::uint64_t frameIndex) const {
  std::vector<std::uint8_t> frame;
  renderInto(frameIndex, frame);
  return frame;
}

void TestPattern::renderInto(std::uint64_t frameIndex, std::vector<std::uint8_t>& out) const {
  std::vector<Rgb> boxPixels = barsRow();
  const std::int32_t left = boxLeft(frameIndex);
  // The right limit matters for very narrow pictures, where the box can be wider than the row.
  for (std::int32_t x = left; x < std::min(width_, left + boxWidth_); ++x) {
    boxPixels[static_cast<std::size_t>(x)] = {1, 1, 1};
  }
  const std::vector<std::uint8_t> packedBox = packRow(boxPixels);

  // The old contents need no clearing, since the loop below overwrites each row in full, padding
  // included.
  out.resize(static_cast<std::size_t>(rowBytes_) * static_cast<std::size_t>(height_));
  for (std::int32_t y = 0; y < height_; ++y) {
    const std::vector<std::uint8_t>* row = &packedRamp_;
    if (y < barsHeight_)
      row = (y >= boxTop_ && y < boxTop_ + boxHeight_) ? &packedBox : &packedBars_;
    std::memcpy(out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes_),
                row->data(), static_cast<std::size_t>(rowBytes_));
  }
}

std::vector<std::uint8_t> TestPattern::packRow(const std::vector<Rgb>& pixels) const {
  // The zeros matter twice: they fill the padding at the row's end, and the 12-bit packer sets
  // bits with OR and relies on a cleared buffer.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(rowBytes_), 0);
  const auto pixel = [&](std::int32_t x) -> const Rgb& {
    // Columns past the end repeat the last pixel, so a partly filled pair or group needs no case
    // of its own.
    return pixels[static_cast<std::size_t>(std::min(x, width_ - 1))];
  };
  const auto ycbcr = [&](std::int32_t x) {
    const Rgb& p = pixel(x);
    return toYCbCr10(p.r, p.g, p.b, bt601_);
  };
  switch (format_) {
    case PixelFormat::yuv8:
      // Cb Y0 Cr Y1 per pixel pair, chroma of the first pixel.
      for (std::int32_t x = 0; x < width_; x += 2) {
        const YCbCr10 a = ycbcr(x);
        const YCbCr10 b = ycbcr(x + 1);
        std::uint8_t* at = out.data() + x * 2;
        at[0] = static_cast<std::uint8_t>(a.cb >> 2);
        at[1] = static_cast<std::uint8_t>(a.y >> 2);
        // With an odd width the row ends after the last pixel's first two bytes. At width 3 the
        // row has 6 bytes and the last pair starts at byte 4, so writing at[2] would run past it.
        if (x + 1 < width_) {
          at[2] = static_cast<std::uint8_t>(a.cr >> 2);
          at[3] = static_cast<std::uint8_t>(b.y >> 2);
        }
      }
      break;
    case PixelFormat::yuv10:
      // Six pixels in four little-endian words, components of 10 bits.
      for (std::int32_t group = 0; group * 6 < width_; ++group) {
        // Each pixel gives its luma, but chroma is taken from pixels 0, 2 and 4 alone, which makes
        // twelve components, three to a word.
        YCbCr10 p[6];
        for (int i = 0; i < 6; ++i) p[i] = ycbcr(group * 6 + i);
        std::uint8_t* at = out.data() + group * 16;
        putWordLe(at + 0, p[0].cb | (p[0].y << 10) | (p[0].cr << 20));
        putWordLe(at + 4, p[1].y | (p[2].cb << 10) | (p[2].y << 20));
        putWordLe(at + 8, p[2].cr | (p[3].y << 10) | (p[4].cb << 20));
        putWordLe(at + 12, p[4].y | (p[4].cr << 10) | (p[5].y << 20));
      }
      break;
    case PixelFormat::bgra8:
    case PixelFormat::argb8:
      for (std::int32_t x = 0; x < width_; ++x) {
        const Rgb& p = pixel(x);
        const auto r = static_cast<std::uint8_t>(quantize(p.r, 0, 255));
        const auto g = static_cast<std::uint8_t>(quantize(p.g, 0, 255));
        const auto b = static_cast<std::uint8_t>(quantize(p.b, 0, 255));
        std::uint8_t* at = out.data() + x * 4;
        if (format_ == PixelFormat::bgra8) {
          at[0] = b, at[1] = g, at[2] = r, at[3] = 255;
        } else {
          at[0] = 255, at[1] = r, at[2] = g, at[3] = b;
        }
      }
      break;
    case PixelFormat::rgb10:
      // One big-endian word a pixel: R, G and B of 10 bits at video levels.
      for (std::int32_t x = 0; x < width_; ++x) {
        const Rgb& p = pixel(x);
        putWordBe(out.data() + x * 4, (quantize(p.r, 64, 940) << 20) |
                                          (quantize(p.g, 64, 940) << 10) | quantize(p.b, 64, 940));
      }
      break;
    case PixelFormat::rgb12:
      // R, G and B of 12 bits, packed most significant bit first, 36 bits a pixel.
      for (std::int32_t x = 0; x < width_; ++x) {
        const Rgb& p = pixel(x);
        const std::uint32_t components[] = {quantize(p.r, 0, 4095), quantize(p.g, 0, 4095),
                                            quantize(p.b, 0, 4095)};
        for (int c = 0; c < 3; ++c) {
          // Position counted in bits from the row's start. Green of pixel 0 starts at bit 12,
          // which is byte 1 with mask 0x08, so components may begin in the middle of a byte.
          const std::size_t bit =
              static_cast<std::size_t>(x) * 36 + static_cast<std::size_t>(c) * 12;
          for (int k = 0; k < 12; ++k) {
            if ((components[c] >> (11 - k)) & 1u)
              out[(bit + k) / 8] |= static_cast<std::uint8_t>(0x80u >> ((bit + k) % 8));
          }
        }
      }
      break;
    case PixelFormat::unspecified:
      break;
  }
  return out;
}

}  // namespace nrv::sim::decklink
