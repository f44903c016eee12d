/*
 * Derives the colour numbers of a render from a small table of standards. A colour-space code and
 * frame size are first resolved to a standard. That standard's chromaticities then become an RGB
 * to XYZ matrix and its inverse, computed in double and rounded to float only at the end. Nothing
 * is cached, so each call computes the matrices afresh.
 */
#include "color_standard.h"

#include "nrv_renderer_opencl.h"

namespace nrv::renderer {
namespace {

// The table rows fill this by position, so the order of the fields must match them.
struct Primaries {
  double kr, kb;
  double rx, ry, gx, gy, bx, by;
};

constexpr double whiteX = 0.3127;  // D65
constexpr double whiteY = 0.3290;

using Matrix = std::array<double, 9>;

// Cofactors over the determinant, row-major in and out. The matrix must be invertible, which holds
// for primaries that form a real triangle.
Matrix inverse(const Matrix& m) {
  const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                     m[2] * (m[3] * m[7] - m[4] * m[6]);
  const double f = 1.0 / det;
  return {(m[4] * m[8] - m[5] * m[7]) * f, (m[2] * m[7] - m[1] * m[8]) * f,
          (m[1] * m[5] - m[2] * m[4]) * f, (m[5] * m[6] - m[3] * m[8]) * f,
          (m[0] * m[8] - m[2] * m[6]) * f, (m[2] * m[3] - m[0] * m[5]) * f,
          (m[3] * m[7] - m[4] * m[6]) * f, (m[1] * m[6] - m[0] * m[7]) * f,
          (m[0] * m[4] - m[1] * m[3]) * f};
}

// The usual construction: primaries as XYZ columns, scaled so that R = G = B = 1 is white.
Matrix rgbToXyz(const Primaries& p) {
  // XYZ of a chromaticity at luminance Y = 1, so y must not be zero. D65 gives about (0.9505, 1,
  // 1.0891).
  const auto column = [](double x, double y) {
    return std::array<double, 3>{x / y, 1.0, (1.0 - x - y) / y};
  };
  const auto r = column(p.rx, p.ry);
  const auto g = column(p.gx, p.gy);
  const auto b = column(p.bx, p.by);
  const auto w = column(whiteX, whiteY);
  const Matrix unscaled = {r[0], g[0], b[0], r[1], g[1], b[1], r[2], g[2], b[2]};
  const Matrix inv = inverse(unscaled);
  // Solves unscaled * (sr, sg, sb) = white. Scaling each column by its factor then makes the three
  // columns add up to the white point.
  const double sr = inv[0] * w[0] + inv[1] * w[1] + inv[2] * w[2];
  const double sg = inv[3] * w[0] + inv[4] * w[1] + inv[5] * w[2];
  const double sb = inv[6] * w[0] + inv[7] * w[1] + inv[8] * w[2];
  return {r[0] * sr, g[0] * sg, b[0] * sb, r[1] * sr, g[1] * sg,
          b[1] * sb, r[2] * sr, g[2] * sg, b[2] * sb};
}

std::array<float, 9> toFloat(const Matrix& m) {
  std::array<float, 9> out{};
  for (size_t i = 0; i < m.size(); ++i) {
    out[i] = static_cast<float>(m[i]);
  }
  return out;
}

Primaries primariesOf(ColorStandard standard) {
  switch (standard) {
    case ColorStandard::bt601:
      return {0.299, 0.114, 0.64, 0.33, 0.29, 0.60, 0.15, 0.06};
    case ColorStandard::bt2020:
      return {0.2627, 0.0593, 0.708, 0.292, 0.170, 0.797, 0.131, 0.046};
    case ColorStandard::bt709:
      break;
  }
  return {0.2126, 0.0722, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
}

}  // namespace

bool resolveColorStandard(int32_t colorSpace, int32_t width, int32_t height,
                          ColorStandard& standard) {
  switch (colorSpace) {
    case nrv_rocl_colorspace_bt601:
      standard = ColorStandard::bt601;
      return true;
    case nrv_rocl_colorspace_bt709:
      standard = ColorStandard::bt709;
      return true;
    case nrv_rocl_colorspace_bt2020:
      standard = ColorStandard::bt2020;
      return true;
    case nrv_rocl_colorspace_none:
      // One dimension over the limit is enough: 720 x 576 stays BT.601, 1280 x 720 is BT.709 and a
      // portrait 1080 x 1920 becomes BT.2020. The larger limit is tested last so that it
      // overrides.
      standard = (width > 720 || height > 576) ? ColorStandard::bt709 : ColorStandard::bt601;
      if (width > 1920 || height > 1080) {
        standard = ColorStandard::bt2020;
      }
      return true;
    default:
      // The caller's standard is left untouched here.
      return false;
  }
}

ColorCoefficients coefficientsOf(ColorStandard standard) {
  const Primaries p = primariesOf(standard);
  const Matrix toXyz = rgbToXyz(p);
  ColorCoefficients c;
  c.lumaRed = static_cast<float>(p.kr);
  c.lumaBlue = static_cast<float>(p.kb);
  // Taken as the remainder so that the three weights add up to 1: 0.7152 for BT.709.
  c.lumaGreen = static_cast<float>(1.0 - p.kr - p.kb);
  c.rgbToXyz = toFloat(toXyz);
  c.xyzToRgb = toFloat(inverse(toXyz));
  return c;
}

}  // namespace nrv::renderer
