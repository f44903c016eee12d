// Colour standards: luma coefficients for Y'CbCr and the primaries of the chromaticity
// scope, with the Auto rule that matches the vectorscope graticule.
#pragma once

#include <array>
#include <cstdint>

namespace nrv::renderer {

enum class ColorStandard { bt601, bt709, bt2020 };

struct ColorCoefficients {
  float lumaRed = 0;                // Kr
  float lumaGreen = 0;              // 1 - Kr - Kb
  float lumaBlue = 0;               // Kb
  std::array<float, 9> rgbToXyz{};  // linear RGB of the standard's primaries, D65 white
  std::array<float, 9> xyzToRgb{};
};

// nrv_rocl_colorspace_none picks by frame size: BT.709 above 720 x 576, else BT.601;
// BT.2020 above 1920 x 1080. Returns false for a code that names no colour space.
bool resolveColorStandard(int32_t colorSpace, int32_t width, int32_t height,
                          ColorStandard& standard);

// BT.601 uses the 625-line primaries: the triangle the chromaticity graticule draws.
ColorCoefficients coefficientsOf(ColorStandard standard);

}  // namespace nrv::renderer
