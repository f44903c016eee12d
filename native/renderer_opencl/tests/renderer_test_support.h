// Helpers for the renderer tests: output images, a render call with defaults, frame
// encoders for every layout, and a reference of the colour maths written from the formulas
// (never from the library's code), so expected values are computed independently.
#pragma once

#include "nrv_renderer_opencl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nrv::renderer::testing {

using Pixel = std::array<uint8_t, 4>;

constexpr int waveformWidth = 580;
constexpr int waveformHeight = 256;
constexpr int squareSize = 256;

// The ten output images of one render, filled with `fill` so unwritten pixels show.
struct Images {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> picture, falseColor, luma, rgb, rgbParade, blackLevel, yuvParade,
      vectorscope, chroma, diamond;

  static Images all(int width, int height, uint8_t fill = 0xAB);
  OutputBuffers buffers();
};

struct RenderOptions {
  uint8_t instance = 0;
  int32_t colorSpace = nrv_rocl_colorspace_none;
  MaskRect mask{};
  PeakingSettings peaking{};
  ZebraSettings zebra{};
};

nrv_rocl_result_e render(const std::vector<uint8_t>& frame, int width, int height,
                         int32_t pixelFormat, Images& images, const RenderOptions& options = {});

// Loads both instances once for the test program; fails the test if they do not load.
void requireLoaded();

Pixel pixelAt(const std::vector<uint8_t>& image, int imageWidth, int x, int y);
// Rows of `column` whose alpha is not 0, top to bottom.
std::vector<int> litRows(const std::vector<uint8_t>& image, int imageWidth, int imageHeight,
                         int column);

// ---- Reference colour maths ----

struct Standard {
  double kr;
  double kb;
};
constexpr Standard bt601{0.299, 0.114};
constexpr Standard bt709{0.2126, 0.0722};
constexpr Standard bt2020{0.2627, 0.0593};

struct Rgb {
  double r, g, b;
};
struct Ycc {
  double y, cb, cr;
};

// Full-range R'G'B' (0..255) to studio Y'CbCr codes (8-bit units), and back (unclamped).
Ycc yccOf(Rgb rgb, Standard s);
Rgb rgbOf(Ycc ycc, Standard s);
// Round half up, clamped to 0..255: how every 8-bit output is formed.
uint8_t code(double value);
// The YUV parade's row of a Cb or Cr value: codes 16..240 on the rows of luma codes 16..235.
int chromaRow(double value);

// ---- Frame encoders (display order, top row first) ----

struct RgbaPixel {
  uint8_t r, g, b, a;
};
struct YccPixel {
  uint8_t y, cb, cr;
};

std::vector<uint8_t> encodeRgbLike(int32_t pixelFormat, int width, int height,
                                   const std::vector<RgbaPixel>& pixels);
// 4:2:2 packed: chroma of each pair from its left pixel.
std::vector<uint8_t> encodePacked422(int32_t pixelFormat, int width, int height,
                                     const std::vector<YccPixel>& pixels);
// 10-bit v210 with 10-bit codes (value = 8-bit code * 4 + extra).
std::vector<uint8_t> encodeV210(int width, int height,
                                const std::vector<std::array<uint16_t, 3>>& pixels);

// A frame of one colour in any layout.
std::vector<uint8_t> flatFrame(int32_t pixelFormat, int width, int height, RgbaPixel rgb,
                               YccPixel ycc);

size_t frameBytes(int32_t pixelFormat, int width, int height);

}  // namespace nrv::renderer::testing
