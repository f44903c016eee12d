// The square scopes: colour bars on the vectorscope targets of the graticule, the
// chromaticity of known colours, and the double diamond's corners.
#include "renderer_test_support.h"

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace nrv::renderer::testing {
namespace {

using Bin = std::pair<int, int>;  // column, row

std::set<Bin> litBins(const std::vector<uint8_t>& image) {
  std::set<Bin> bins;
  for (int row = 0; row < squareSize; ++row) {
    for (int column = 0; column < squareSize; ++column) {
      if (pixelAt(image, squareSize, column, row)[3] != 0) {
        bins.insert({column, row});
      }
    }
  }
  return bins;
}

struct Target {
  std::string standard;
  int level;
  std::array<std::pair<double, double>, 6> points;  // R MG B CY G YL
};

// The graticule's target table, kept as reference data beside the tests.
std::vector<Target> readTargets() {
  std::ifstream file(std::string(NRV_RENDERER_TEST_REF_DIR) + "/vectorscope_targets.txt");
  EXPECT_TRUE(file.good());
  std::vector<Target> targets;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    std::istringstream fields(line);
    Target target;
    fields >> target.standard >> target.level;
    for (auto& point : target.points) {
      char comma = 0;
      fields >> point.first >> comma >> point.second;
    }
    targets.push_back(target);
  }
  return targets;
}

struct StandardCode {
  Standard coefficients;
  int32_t colorSpace;
};

const std::map<std::string, StandardCode> standards = {
    {"bt601", {bt601, nrv_rocl_colorspace_bt601}},
    {"bt709", {bt709, nrv_rocl_colorspace_bt709}},
    {"bt2020", {bt2020, nrv_rocl_colorspace_bt2020}},
};

std::array<RgbaPixel, 6> bars(int level) {
  const auto l = uint8_t(level == 100 ? 255 : 191);
  return {{{l, 0, 0, 255},
           {l, 0, l, 255},
           {0, 0, l, 255},
           {0, l, l, 255},
           {0, l, 0, 255},
           {l, l, 0, 255}}};
}

class SquareScopes : public ::testing::Test {
 protected:
  void SetUp() override { requireLoaded(); }

  std::set<Bin> render(const std::vector<uint8_t>& frame, int32_t format, int32_t colorSpace,
                       std::vector<uint8_t> Images::*scope) {
    images_ = Images::all(16, 4);
    EXPECT_EQ(testing::render(frame, 16, 4, format, images_, {.colorSpace = colorSpace}),
              nrv_rocl_res_ok);
    return litBins(images_.*scope);
  }

  Images images_;
};

TEST_F(SquareScopes, ColourBarsLandOnTheGraticuleTargets) {
  const auto targets = readTargets();
  ASSERT_EQ(targets.size(), 6u);
  for (const Target& target : targets) {
    const StandardCode standard = standards.at(target.standard);
    const auto colors = bars(target.level);
    for (size_t bar = 0; bar < colors.size(); ++bar) {
      SCOPED_TRACE(::testing::Message()
                   << target.standard << " " << target.level << "% bar " << bar);
      const RgbaPixel c = colors[bar];
      const Ycc ycc = yccOf({double(c.r), double(c.g), double(c.b)}, standard.coefficients);
      const auto rgbFrame = flatFrame(nrv_rocl_pixfmt_rgb_888, 16, 4, c, {});
      const auto yuvFrame =
          flatFrame(nrv_rocl_pixfmt_uyvy_422, 16, 4, {}, {code(ycc.y), code(ycc.cb), code(ycc.cr)});
      for (const auto& [frame, format] :
           {std::pair{&rgbFrame, nrv_rocl_pixfmt_rgb_888}, {&yuvFrame, nrv_rocl_pixfmt_uyvy_422}}) {
        const auto bins = render(*frame, format, standard.colorSpace, &Images::vectorscope);
        ASSERT_EQ(bins.size(), 1u) << "format " << format;
        const auto [x, y] = target.points[bar];
        EXPECT_NEAR(bins.begin()->first, x, 1.0) << "format " << format;
        EXPECT_NEAR(bins.begin()->second, y - 1.0, 1.0) << "format " << format;
      }
    }
  }
}

TEST_F(SquareScopes, VectorscopeBinsShowTheirPixelsColour) {
  const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 16, 4, {230, 20, 30, 255}, {});
  const auto bins =
      render(frame, nrv_rocl_pixfmt_rgb_888, nrv_rocl_colorspace_bt709, &Images::vectorscope);
  ASSERT_EQ(bins.size(), 1u);
  const Pixel p =
      pixelAt(images_.vectorscope, squareSize, bins.begin()->first, bins.begin()->second);
  EXPECT_EQ(p[0], 255);
  EXPECT_LT(p[1], 40);
  EXPECT_LT(p[2], 50);
  EXPECT_EQ(p[3], 255) << "a flat frame fills its one bin fully";
}

TEST_F(SquareScopes, NeutralGreysSitAtTheCentre) {
  for (const uint8_t grey : {0, 77, 255}) {
    const auto frame = flatFrame(nrv_rocl_pixfmt_bgrx_8888, 16, 4, {grey, grey, grey, 255}, {});
    EXPECT_EQ(
        render(frame, nrv_rocl_pixfmt_bgrx_8888, nrv_rocl_colorspace_none, &Images::vectorscope),
        (std::set<Bin>{{128, 127}}))
        << int(grey);
  }
}

TEST_F(SquareScopes, ChromaticityOfRedAndWhiteLandWhereTheDiagramDrawsThem) {
  // 256 pixels span 0.9 units: column floor(x * 256 / 0.9), row 255 - floor(y * 256 / 0.9).
  const auto binOf = [](double x, double y) {
    return Bin{int(std::floor(x * 256 / 0.9)), 255 - int(std::floor(y * 256 / 0.9))};
  };
  struct Case {
    const char* name;
    RgbaPixel color;
    int32_t colorSpace;
    Bin expected;
  };
  const Case cases[] = {
      {"BT.709 red", {255, 0, 0, 255}, nrv_rocl_colorspace_bt709, binOf(0.64, 0.33)},
      {"BT.709 green", {0, 255, 0, 255}, nrv_rocl_colorspace_bt709, binOf(0.30, 0.60)},
      {"BT.601 green (625-line)", {0, 255, 0, 255}, nrv_rocl_colorspace_bt601, binOf(0.29, 0.60)},
      {"BT.2020 red", {255, 0, 0, 255}, nrv_rocl_colorspace_bt2020, binOf(0.708, 0.292)},
      {"D65 white", {255, 255, 255, 255}, nrv_rocl_colorspace_bt709, binOf(0.3127, 0.329)},
      {"grey", {128, 128, 128, 255}, nrv_rocl_colorspace_bt2020, binOf(0.3127, 0.329)},
  };
  EXPECT_EQ(cases[0].expected, (Bin{182, 162}));
  EXPECT_EQ(cases[4].expected, (Bin{88, 162}));
  for (const Case& c : cases) {
    const auto frame = flatFrame(nrv_rocl_pixfmt_rgba_8888, 16, 4, c.color, {});
    EXPECT_EQ(render(frame, nrv_rocl_pixfmt_rgba_8888, c.colorSpace, &Images::chroma),
              std::set<Bin>{c.expected})
        << c.name;
  }
  const auto red = flatFrame(nrv_rocl_pixfmt_rgba_8888, 16, 4, {255, 0, 0, 255}, {});
  render(red, nrv_rocl_pixfmt_rgba_8888, nrv_rocl_colorspace_bt709, &Images::chroma);
  const Pixel p = pixelAt(images_.chroma, squareSize, 182, 162);
  EXPECT_EQ(p[0], 255);
  EXPECT_LT(p[1], 64);
  EXPECT_LT(p[2], 64);
}

TEST_F(SquareScopes, BlackHasNoChromaticity) {
  const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 16, 4, {0, 0, 0, 255}, {});
  EXPECT_TRUE(
      render(frame, nrv_rocl_pixfmt_rgb_888, nrv_rocl_colorspace_bt709, &Images::chroma).empty());
}

TEST_F(SquareScopes, DoubleDiamondPutsPrimariesOnItsCorners) {
  // Upper diamond (B against G): column 128 + (B - G) / 2, row 128 - (B + G) / 4; lower
  // (R against G): column 128 + (R - G) / 2, row 128 + (R + G) / 4; rounded, clamped.
  const auto point = [](double column, double row) { return Bin{code(column), code(row)}; };
  const auto expected = [&](RgbaPixel c) {
    return std::set<Bin>{point(128 + (c.b - c.g) / 2.0, 128 - (c.b + c.g) / 4.0),
                         point(128 + (c.r - c.g) / 2.0, 128 + (c.r + c.g) / 4.0)};
  };
  for (const RgbaPixel color :
       {RgbaPixel{0, 0, 0, 255}, RgbaPixel{255, 255, 255, 255}, RgbaPixel{0, 255, 0, 255},
        RgbaPixel{0, 0, 255, 255}, RgbaPixel{255, 0, 0, 255}, RgbaPixel{90, 160, 30, 255}}) {
    const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 16, 4, color, {});
    EXPECT_EQ(render(frame, nrv_rocl_pixfmt_rgb_888, nrv_rocl_colorspace_bt709, &Images::diamond),
              expected(color))
        << int(color.r) << " " << int(color.g) << " " << int(color.b);
  }
  // The corners the graticule labels: G at (0, 64) and (0, 192), B at (255, 64), R at (255, 192).
  EXPECT_EQ(expected({0, 255, 0, 255}), (std::set<Bin>{{1, 64}, {1, 192}}));
  EXPECT_EQ(expected({0, 0, 255, 255}), (std::set<Bin>{{255, 64}, {128, 128}}));
  EXPECT_EQ(expected({255, 0, 0, 255}), (std::set<Bin>{{128, 128}, {255, 192}}));
}

// ---- Counts: every bin's brightness matches the number of masked pixels a host count puts
// there, for frames of runs (neighbours in one bin, the case the accumulation shortens)
// that cross the groups of eight, the mask's edges and the chunks shared out between owners.

using Counts = std::map<Bin, int>;

struct CountedFrame {
  std::vector<uint8_t> frame;
  int32_t format;
  Counts vectorscope, chroma, diamond;  // chroma and diamond only for the R'G'B' frame
  std::map<Bin, double> lumaSums;       // of each vectorscope bin's pixels, in luma codes
};

constexpr int countWidth = 512;
constexpr int countHeight = 128;
constexpr MaskRect countMask{1, 3, 2, 505, 123};  // columns 3..507, rows 2..124

bool insideCountMask(int x, int y) {
  return x >= countMask.left && x < countMask.left + countMask.width && y >= countMask.top &&
         y < countMask.top + countMask.height;
}

// A value whose rounding the device's float maths could take either way.
bool nearHalf(double value) { return std::abs(value - std::floor(value) - 0.5) < 0.01; }

// BT.709 primaries and D65 white to CIE XYZ, from the chromaticities alone.
std::array<double, 9> bt709ToXyz() {
  const double xy[4][2] = {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, {0.3127, 0.3290}};
  double p[3][3];  // columns: XYZ of each primary with Y = 1
  for (int i = 0; i < 3; ++i) {
    p[0][i] = xy[i][0] / xy[i][1];
    p[1][i] = 1.0;
    p[2][i] = (1.0 - xy[i][0] - xy[i][1]) / xy[i][1];
  }
  const double w[3] = {xy[3][0] / xy[3][1], 1.0, (1.0 - xy[3][0] - xy[3][1]) / xy[3][1]};
  // Solve p * s = w (Cramer's rule) so that R = G = B = 1 is the white.
  const auto det = [](const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  std::array<double, 9> result{};
  for (int i = 0; i < 3; ++i) {
    double m[3][3];
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        m[r][c] = c == i ? w[r] : p[r][c];
      }
    }
    const double s = det(m) / det(p);
    for (int r = 0; r < 3; ++r) {
      result[size_t(r * 3 + i)] = p[r][i] * s;
    }
  }
  return result;
}

// The chromaticity bin of an R'G'B' colour, or nothing for black, points outside the
// diagram and points so close to a bin edge that the device's approximations may cross it.
struct ChromaBin {
  bool counted = false;
  bool ambiguous = false;
  Bin bin;
};

ChromaBin chromaBinOf(RgbaPixel c) {
  static const auto m = bt709ToXyz();
  const double r = std::pow(c.r / 255.0, 2.4);
  const double g = std::pow(c.g / 255.0, 2.4);
  const double b = std::pow(c.b / 255.0, 2.4);
  const double bigX = m[0] * r + m[1] * g + m[2] * b;
  const double bigY = m[3] * r + m[4] * g + m[5] * b;
  const double bigZ = m[6] * r + m[7] * g + m[8] * b;
  ChromaBin result;
  if (std::abs(bigY - 1e-4) < 1e-5) {
    result.ambiguous = true;
  }
  if (bigY < 1e-4) {
    return result;
  }
  const double column = bigX / (bigX + bigY + bigZ) * 256 / 0.9;
  const double row = bigY / (bigX + bigY + bigZ) * 256 / 0.9;
  const auto nearEdge = [](double v) { return std::abs(v - std::round(v)) < 0.1; };
  result.ambiguous = result.ambiguous || nearEdge(column) || nearEdge(row);
  if (column < 0 || row < 0 || column >= 256 || row >= 256) {
    return result;
  }
  result.counted = true;
  result.bin = {int(column), 255 - int(row)};
  return result;
}

// A frame of runs of 1..12 equal pixels, each run's pixel from `pick`.
template <typename PixelType, typename Pick>
std::vector<PixelType> runsOfPixels(std::mt19937& random, Pick pick) {
  std::vector<PixelType> pixels;
  while (pixels.size() < size_t(countWidth) * countHeight) {
    const PixelType c = pick();
    pixels.insert(pixels.end(), 1 + random() % 12, c);
  }
  pixels.resize(size_t(countWidth) * countHeight);
  return pixels;
}

// Runs of 1..12 equal pixels in colours drawn from a palette, so that bins collect counts
// of about 1..30 and neighbours often share a bin.
CountedFrame rgbCountFrame() {
  std::mt19937 random(20261231);
  std::vector<RgbaPixel> palette;
  while (palette.size() < 6000) {
    const RgbaPixel c{uint8_t(random() & 255), uint8_t(random() & 255), uint8_t(random() & 255),
                      255};
    const Ycc ycc = yccOf({double(c.r), double(c.g), double(c.b)}, bt709);
    if (!nearHalf(ycc.y) && !nearHalf(ycc.cb) && !nearHalf(255.0 - ycc.cr) &&
        !chromaBinOf(c).ambiguous) {
      palette.push_back(c);
    }
  }
  palette.push_back({0, 0, 0, 255});
  const auto pixels =
      runsOfPixels<RgbaPixel>(random, [&] { return palette[random() % palette.size()]; });
  CountedFrame counted{encodeRgbLike(nrv_rocl_pixfmt_rgb_888, countWidth, countHeight, pixels),
                       nrv_rocl_pixfmt_rgb_888,
                       {},
                       {},
                       {},
                       {}};
  for (int y = 0; y < countHeight; ++y) {
    for (int x = 0; x < countWidth; ++x) {
      if (!insideCountMask(x, y)) {
        continue;
      }
      const RgbaPixel c = pixels[size_t(y) * countWidth + x];
      const Ycc ycc = yccOf({double(c.r), double(c.g), double(c.b)}, bt709);
      counted.vectorscope[{code(ycc.cb), code(255.0 - ycc.cr)}] += 1;
      counted.lumaSums[{code(ycc.cb), code(255.0 - ycc.cr)}] += code(ycc.y);
      ++counted.diamond[{code(128 + (c.b - c.g) / 2.0), code(128 - (c.b + c.g) / 4.0)}];
      ++counted.diamond[{code(128 + (c.r - c.g) / 2.0), code(128 + (c.r + c.g) / 4.0)}];
      if (const ChromaBin chroma = chromaBinOf(c); chroma.counted) {
        ++counted.chroma[chroma.bin];
      }
    }
  }
  return counted;
}

// 4:2:2 codes: each pair shares its left pixel's chroma, and the mask's odd left edge cuts
// a pair in two.
CountedFrame uyvyCountFrame() {
  std::mt19937 random(1231);
  const auto pixels = runsOfPixels<YccPixel>(random, [&] {
    return YccPixel{uint8_t(16 + random() % 220), uint8_t(16 + random() % 225),
                    uint8_t(16 + random() % 225)};
  });
  CountedFrame counted{encodePacked422(nrv_rocl_pixfmt_uyvy_422, countWidth, countHeight, pixels),
                       nrv_rocl_pixfmt_uyvy_422,
                       {},
                       {},
                       {},
                       {}};
  for (int y = 0; y < countHeight; ++y) {
    for (int x = 0; x < countWidth; ++x) {
      if (insideCountMask(x, y)) {
        const YccPixel chroma = pixels[size_t(y) * countWidth + (x & ~1)];
        ++counted.vectorscope[{chroma.cb, 255 - chroma.cr}];
        counted.lumaSums[{chroma.cb, 255 - chroma.cr}] += pixels[size_t(y) * countWidth + x].y;
      }
    }
  }
  return counted;
}

// Brightness as alpha: 1 - exp(-4 c / n), at least 0.15, n = masked area / 4096.
int expectedAlpha(int count) {
  const double reference = double(countMask.width) * countMask.height / 4096.0;
  return code(255.0 * std::max(1.0 - std::exp(-4.0 * count / reference), 0.15));
}

void expectCounts(const std::vector<uint8_t>& image, const Counts& counts, const char* scope) {
  SCOPED_TRACE(scope);
  int wrong = 0;
  for (int row = 0; row < squareSize; ++row) {
    for (int column = 0; column < squareSize; ++column) {
      const auto found = counts.find({column, row});
      const int expected = found == counts.end() ? 0 : expectedAlpha(found->second);
      const int alpha = pixelAt(image, squareSize, column, row)[3];
      if (std::abs(alpha - expected) > 1 && ++wrong <= 5) {
        ADD_FAILURE() << "bin (" << column << ", " << row << "): alpha " << alpha << ", expected "
                      << expected << " for " << (found == counts.end() ? 0 : found->second)
                      << " pixels";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// A lit vectorscope bin shows its pixels' mean luma with the bin's own chroma, scaled so
// that its largest channel is full.
void expectMeanColours(const std::vector<uint8_t>& image, const CountedFrame& counted) {
  int wrong = 0;
  for (const auto& [bin, count] : counted.vectorscope) {
    const Rgb c =
        rgbOf({counted.lumaSums.at(bin) / count, double(bin.first), 255.0 - bin.second}, bt709);
    const double top = std::max({c.r, c.g, c.b, 0.0});
    const auto expected = [&](double v) {
      return top > 0 ? int(code(255.0 * std::max(v, 0.0) / top)) : 255;
    };
    const Pixel p = pixelAt(image, squareSize, bin.first, bin.second);
    if ((std::abs(p[0] - expected(c.r)) > 2 || std::abs(p[1] - expected(c.g)) > 2 ||
         std::abs(p[2] - expected(c.b)) > 2) &&
        ++wrong <= 5) {
      ADD_FAILURE() << "vectorscope bin (" << bin.first << ", " << bin.second << "): " << int(p[0])
                    << " " << int(p[1]) << " " << int(p[2]) << ", expected " << expected(c.r) << " "
                    << expected(c.g) << " " << expected(c.b);
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Each scope alone and all three together: the accumulation takes other ways for one
// plane than for several.
TEST(SquareScopeCounts, EveryBinCountsItsMaskedPixels) {
  requireLoaded();
  struct Scope {
    const char* name;
    std::vector<uint8_t> Images::*image;
    Counts CountedFrame::*counts;
  };
  const Scope scopes[] = {{"vectorscope", &Images::vectorscope, &CountedFrame::vectorscope},
                          {"chromaticity", &Images::chroma, &CountedFrame::chroma},
                          {"double diamond", &Images::diamond, &CountedFrame::diamond}};
  for (const CountedFrame& counted : {rgbCountFrame(), uyvyCountFrame()}) {
    SCOPED_TRACE(::testing::Message() << "format " << counted.format);
    const bool rgb = counted.format == nrv_rocl_pixfmt_rgb_888;
    for (int alone = -1; alone < (rgb ? 3 : 1); ++alone) {  // -1: all three
      SCOPED_TRACE(::testing::Message() << "alone " << alone);
      Images images = Images::all(countWidth, countHeight);
      for (int other = 0; other < 3; ++other) {
        if (alone >= 0 && other != alone) {
          (images.*scopes[other].image).clear();
        }
      }
      ASSERT_EQ(render(counted.frame, countWidth, countHeight, counted.format, images,
                       {.colorSpace = nrv_rocl_colorspace_bt709, .mask = countMask}),
                nrv_rocl_res_ok);
      for (int scope = 0; scope < 3; ++scope) {
        if ((alone < 0 || scope == alone) && (rgb || scope == 0)) {
          expectCounts(images.*scopes[scope].image, counted.*scopes[scope].counts,
                       scopes[scope].name);
        }
      }
      if (alone <= 0) {
        expectMeanColours(images.vectorscope, counted);
      }
    }
  }
}

}  // namespace
}  // namespace nrv::renderer::testing
