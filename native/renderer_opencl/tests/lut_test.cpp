// The 3D LUT: identity, blend by intensity, a LUT checked against a trilinear lookup
// written here, the copy on upload, and the scopes and read-back seeing the graded signal.
#include "library_copy.h"
#include "renderer_test_support.h"

#include <cmath>
#include <functional>
#include <set>

namespace nrv::renderer::testing {
namespace {

// Instance 1 has a LUT state apart from instance 0, which the overlay tests render with.
constexpr uint8_t lutInstance = 1;

using Grade = std::function<Rgb(double r, double g, double b)>;  // 0..1 in and out

// size^3 triples in .cube order: red fastest, then green, then blue.
std::vector<float> makeLut(int size, const Grade& grade) {
  // The nesting order fixes the layout: entry (r, g, b) starts at float ((b * size + g) * size +
  // r) * 3. The size must be at least 2, because the grid positions are divided by size - 1.
  std::vector<float> table;
  for (int b = 0; b < size; ++b) {
    for (int g = 0; g < size; ++g) {
      for (int r = 0; r < size; ++r) {
        const Rgb out = grade(r / double(size - 1), g / double(size - 1), b / double(size - 1));
        table.insert(table.end(), {float(out.r), float(out.g), float(out.b)});
      }
    }
  }
  return table;
}

// Trilinear lookup on the table itself, then the blend, clamp and 10-bit hold of the signal.
Rgb gradedSignal(const std::vector<float>& table, int size, Rgb in255, double intensity) {
  const double in[3] = {in255.r / 255.0, in255.g / 255.0, in255.b / 255.0};
  int low[3];
  double f[3];
  for (int c = 0; c < 3; ++c) {
    const double position = std::clamp(in[c], 0.0, 1.0) * (size - 1);
    // Capping at size - 2 keeps the upper neighbour inside the table. With size 5, input 255 gives
    // position 4, so low is 3 and f is 1.0: the full weight falls on entry 4. Input 100 gives
    // position 1.57, so low 1 and f 0.57.
    low[c] = std::min(int(position), size - 2);
    f[c] = position - low[c];
  }
  double out[3] = {};
  for (int corner = 0; corner < 8; ++corner) {
    const int dr = corner & 1;
    const int dg = (corner >> 1) & 1;
    const int db = (corner >> 2) & 1;
    // Each bit of corner picks the lower or upper neighbour on one axis, and the eight weights sum
    // to 1.
    const double weight = (dr ? f[0] : 1 - f[0]) * (dg ? f[1] : 1 - f[1]) * (db ? f[2] : 1 - f[2]);
    const size_t entry = size_t(((low[2] + db) * size + (low[1] + dg)) * size + (low[0] + dr)) * 3;
    for (int c = 0; c < 3; ++c) {
      out[c] += weight * table[entry + size_t(c)];
    }
  }
  double held[3];
  for (int c = 0; c < 3; ++c) {
    // The table may hold values outside 0..1. They take part in the interpolation and the blend as
    // they are, and only the result is clamped; clamping the entries first would give other
    // colours near the limits.
    const double blended = std::clamp(in[c] + (out[c] - in[c]) * intensity, 0.0, 1.0);
    // The hold moves a value by at most half a 10-bit step, about 0.125 of an 8-bit code, so an
    // ungraded 8-bit colour still rounds back to itself: 90 becomes 361 / 1023 * 255 = 89.99.
    held[c] = std::floor(blended * 1023 + 0.5) * 255.0 / 1023.0;
  }
  return {held[0], held[1], held[2]};
}

// Tests on the linked library's LUT. Library state outlives each test, so the fixture sets full
// intensity before a test and switches the LUT off after it; a test uploads its own table and
// switches it on itself.
class Lut : public ::testing::Test {
 protected:
  static constexpr int width = 37;
  static constexpr int height = 11;

  void SetUp() override {
    requireLoaded();
    ASSERT_EQ(UpdateLUTIntensity(lutInstance, 1.0f), nrv_rocl_res_ok);
  }
  void TearDown() override { ToggleLUT(lutInstance, false); }

  static std::vector<RgbaPixel> busyPixels() {
    std::vector<RgbaPixel> pixels;
    // The factors 7, 3 and 11 are odd, so each channel runs through all 256 codes within the first
    // 256 of the 407 pixels, and the three channels move at different rates.
    for (int i = 0; i < width * height; ++i) {
      pixels.push_back(
          {uint8_t(i * 7 % 256), uint8_t(255 - i * 3 % 256), uint8_t(i * 11 % 256), 255});
    }
    return pixels;
  }

  static Images renderBusy() {
    Images images = Images::all(width, height);
    const auto frame = encodeRgbLike(nrv_rocl_pixfmt_rgb_888, width, height, busyPixels());
    // EXPECT rather than ASSERT, since a fatal gtest assertion can only stand in a function that
    // returns void.
    EXPECT_EQ(render(frame, width, height, nrv_rocl_pixfmt_rgb_888, images,
                     {.instance = lutInstance, .colorSpace = nrv_rocl_colorspace_bt709}),
              nrv_rocl_res_ok);
    return images;
  }

  // Gives the ungraded picture as a baseline. It leaves the LUT switched on, whatever its state
  // was before the call.
  static Images renderWithoutLut() {
    EXPECT_EQ(ToggleLUT(lutInstance, false), nrv_rocl_res_ok);
    Images images = renderBusy();
    EXPECT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);
    return images;
  }

  // Every pixel within one code of the reference (two roundings: 10-bit, then 8-bit).
  static void expectGraded(const Images& images, const std::vector<float>& table, int size,
                           double intensity) {
    // The table and size passed in must be those last uploaded, as the reference is worked out
    // from them and not read back from the library. Alpha is not compared.
    const auto pixels = busyPixels();
    for (int i = 0; i < width * height; ++i) {
      const RgbaPixel in = pixels[size_t(i)];
      const Rgb want =
          gradedSignal(table, size, {double(in.r), double(in.g), double(in.b)}, intensity);
      const Pixel got = pixelAt(images.picture, width, i % width, i / width);
      ASSERT_NEAR(got[0], want.r, 1.0) << "pixel " << i;
      ASSERT_NEAR(got[1], want.g, 1.0) << "pixel " << i;
      ASSERT_NEAR(got[2], want.b, 1.0) << "pixel " << i;
    }
  }
};

const Grade identity = [](double r, double g, double b) { return Rgb{r, g, b}; };
// The channels are crossed on purpose: red comes from green, green falls as red rises, and blue
// mixes red and blue. Swapped table axes would therefore show. Blue reaches 1.05 at full red and
// blue, which also exercises the clamp.
const Grade curved = [](double r, double g, double b) {
  return Rgb{g * g, 0.9 - 0.8 * r, std::sqrt(r * b) + 0.05};
};

TEST_F(Lut, AnIdentityLutChangesNothing) {
  const Images plain = renderWithoutLut();
  // Size 2 holds only the ends of each axis, so all colours between come from interpolation. Going
  // from size to size also replaces the table of an instance that already has one. The pictures
  // must match byte for byte, with no tolerance.
  for (const int size : {2, 17, 33}) {
    const auto table = makeLut(size, identity);
    ASSERT_EQ(UpdateLUT(lutInstance, table.data(), uint32_t(size)), nrv_rocl_res_ok);
    ASSERT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);
    EXPECT_EQ(renderBusy().picture, plain.picture) << "size " << size;
  }
}

TEST_F(Lut, AGradingLutMatchesATrilinearLookup) {
  for (const int size : {2, 5, 17}) {
    SCOPED_TRACE(::testing::Message() << "size " << size);
    const auto table = makeLut(size, curved);
    ASSERT_EQ(UpdateLUT(lutInstance, table.data(), uint32_t(size)), nrv_rocl_res_ok);
    ASSERT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);
    expectGraded(renderBusy(), table, size, 1.0);
  }
}

// The size graders use most, over a grid of colours that reaches every corner of the cube:
// every pixel within one code of the trilinear lookup worked out here in double.
TEST_F(Lut, ACubeOf33PointsMatchesATrilinearLookupOverTheWholeCube) {
  // The last step is 17 * 15 = 255, so both ends of each channel are included. In between, the
  // colours mostly miss the table's points: code 15 lies at 15 / 255 * 32 = 1.88, between entries
  // 1 and 2.
  constexpr int steps = 18;  // 0, 15, ..., 255 on each channel
  constexpr int gridWidth = steps * steps;
  std::vector<RgbaPixel> pixels;
  for (int b = 0; b < steps; ++b) {
    for (int g = 0; g < steps; ++g) {
      for (int r = 0; r < steps; ++r) {
        pixels.push_back({uint8_t(r * 15), uint8_t(g * 15), uint8_t(b * 15), 255});
      }
    }
  }
  // Red runs from -0.05 to 1.05 and blue up to 1.1, so the result has to be clamped at both ends
  // after interpolation.
  const auto table = makeLut(33, [](double r, double g, double b) {
    return Rgb{std::pow(r, 0.8) * 1.1 - 0.05, 0.9 - 0.8 * g * b, std::sqrt(r * b) + 0.1 * g};
  });
  ASSERT_EQ(UpdateLUT(lutInstance, table.data(), 33), nrv_rocl_res_ok);
  ASSERT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);
  // The image is 324 by 18 pixels: a row holds one blue level, with 18 runs of red, one for each
  // green level.
  Images images = Images::all(gridWidth, steps);
  const auto frame = encodeRgbLike(nrv_rocl_pixfmt_rgb_888, gridWidth, steps, pixels);
  ASSERT_EQ(render(frame, gridWidth, steps, nrv_rocl_pixfmt_rgb_888, images,
                   {.instance = lutInstance, .colorSpace = nrv_rocl_colorspace_bt709}),
            nrv_rocl_res_ok);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const RgbaPixel in = pixels[i];
    const Rgb want = gradedSignal(table, 33, {double(in.r), double(in.g), double(in.b)}, 1.0);
    const Pixel got = pixelAt(images.picture, gridWidth, int(i) % gridWidth, int(i) / gridWidth);
    ASSERT_NEAR(got[0], want.r, 1.0) << "pixel " << i;
    ASSERT_NEAR(got[1], want.g, 1.0) << "pixel " << i;
    ASSERT_NEAR(got[2], want.b, 1.0) << "pixel " << i;
  }
}

TEST_F(Lut, IntensityBlendsAndIsClamped) {
  const auto table = makeLut(5, curved);
  ASSERT_EQ(UpdateLUT(lutInstance, table.data(), 5), nrv_rocl_res_ok);
  // The baseline is taken after the upload, so only the switch separates it from the graded
  // pictures below.
  const Images plain = renderWithoutLut();
  ASSERT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);

  ASSERT_EQ(UpdateLUTIntensity(lutInstance, 0.0f), nrv_rocl_res_ok);
  EXPECT_EQ(renderBusy().picture, plain.picture) << "intensity 0 is the picture itself";
  // Without a clamp a negative intensity would push colours away from the grade: input 0.2 and
  // table value 0.8 at -1 would give -0.4 instead of 0.2.
  ASSERT_EQ(UpdateLUTIntensity(lutInstance, -1.0f), nrv_rocl_res_ok);
  EXPECT_EQ(renderBusy().picture, plain.picture) << "below 0 counts as 0";

  // Halfway, the same pair gives 0.2 + (0.8 - 0.2) * 0.5 = 0.5.
  ASSERT_EQ(UpdateLUTIntensity(lutInstance, 0.5f), nrv_rocl_res_ok);
  expectGraded(renderBusy(), table, 5, 0.5);

  ASSERT_EQ(UpdateLUTIntensity(lutInstance, 1.0f), nrv_rocl_res_ok);
  const Images full = renderBusy();
  // Unclamped, 1.7 would overshoot the table: 0.2 + 0.6 * 1.7 = 1.22, cut to white.
  ASSERT_EQ(UpdateLUTIntensity(lutInstance, 1.7f), nrv_rocl_res_ok);
  EXPECT_EQ(renderBusy().picture, full.picture) << "above 1 counts as 1";
}

TEST_F(Lut, TheTableIsCopiedOnUpload) {
  auto table = makeLut(5, curved);
  const auto kept = table;
  ASSERT_EQ(UpdateLUT(lutInstance, table.data(), 5), nrv_rocl_res_ok);
  // The overwrite comes before the first render with this table. If the library still read the
  // caller's array, the picture would turn black and miss the reference made from the kept copy.
  std::fill(table.begin(), table.end(), 0.0f);  // the caller frees or reuses its array
  ASSERT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);
  expectGraded(renderBusy(), kept, 5, 1.0);
}

TEST_F(Lut, NotANumberEntriesCountAsZero) {
  auto table = makeLut(2, [](double, double, double) { return Rgb{0.6, 0.6, 0.6}; });
  // Float 0 is the red value of the entry for black. The black input below lands exactly on that
  // entry with weight 1, so red shows what became of the NaN while green and blue keep 0.6.
  table[0] = std::nanf("");
  ASSERT_EQ(UpdateLUT(lutInstance, table.data(), 2), nrv_rocl_res_ok);
  ASSERT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);
  const auto black = flatFrame(nrv_rocl_pixfmt_rgb_888, 2, 1, {0, 0, 0, 255}, {});
  Images images = Images::all(2, 1);
  ASSERT_EQ(render(black, 2, 1, nrv_rocl_pixfmt_rgb_888, images, {.instance = lutInstance}),
            nrv_rocl_res_ok);
  // 0.6 held at 10 bits: 614 / 1023 * 255 = 153.05.
  EXPECT_EQ(pixelAt(images.picture, 2, 0, 0), (Pixel{0, 153, 153, 255}));
}

TEST_F(Lut, ScopesAndReadBackSeeTheGradedSignal) {
  // Everything graded to pure red.
  const auto table = makeLut(3, [](double, double, double) { return Rgb{1.0, 0.0, 0.0}; });
  ASSERT_EQ(UpdateLUT(lutInstance, table.data(), 3), nrv_rocl_res_ok);
  ASSERT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);
  const Images images = renderBusy();
  // The matrix must be the one renderBusy() passes to the render, or the expected codes would
  // differ.
  const Ycc red = yccOf({255, 0, 0}, bt709);
  int litVectorBins = 0;
  // A bin is lit when its alpha, the fourth byte, is not zero. All pixels share one chroma after
  // the grade, so a single lit bin shows that no ungraded pixel was counted.
  for (int i = 0; i < squareSize * squareSize; ++i) {
    litVectorBins += images.vectorscope[size_t(i) * 4 + 3] != 0;
  }
  EXPECT_EQ(litVectorBins, 1);
  // Cb runs to the right and Cr upward, so the row is 255 minus the code. Pure red has Cr 240 and
  // lands in row 15.
  EXPECT_NE(pixelAt(images.vectorscope, squareSize, code(red.cb), 255 - code(red.cr))[3], 0);
  // Row 0 stands for 255. Column 50 lies in the red part of the parade; the green and blue signals
  // are 0 here and would not reach the top row.
  EXPECT_EQ(litRows(images.rgbParade, waveformWidth, waveformHeight, 50), std::vector<int>{0});
  EXPECT_EQ(litRows(images.luma, waveformWidth, waveformHeight, 50),
            std::vector<int>{255 - code(red.y)});
  uint8_t rgba[4];
  uint8_t yuv[3];
  // The read-back answers from the frame rendered last. Any position would do, since the whole
  // picture is red.
  ASSERT_EQ(GetPixelData(lutInstance, 5, 5, rgba, yuv), nrv_rocl_res_ok);
  EXPECT_EQ((Pixel{rgba[0], rgba[1], rgba[2], rgba[3]}), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(yuv[0], code(red.y));
  EXPECT_EQ(yuv[1], code(red.cb));
  EXPECT_EQ(yuv[2], code(red.cr));
}

// The two pixels of a 4:2:2 pair share their chroma only until a LUT grades them apart:
// each then lands on the vectorscope at its own graded chroma, the one the read-back gives.
TEST_F(Lut, GradedPixelsOfASubsampledPairLandApartOnTheVectorscope) {
  const auto table = makeLut(9, curved);
  ASSERT_EQ(UpdateLUT(lutInstance, table.data(), 9), nrv_rocl_res_ok);
  ASSERT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);
  constexpr int pairsWidth = 64;
  constexpr int pairsHeight = 4;
  std::vector<YccPixel> pixels;
  // Pixels 0 and 1 are (50, 60, 180) and (200, 60, 180), pixels 2 and 3 have chroma (61, 179).
  // Both pixels of a pair get the same chroma, as the format stores it once for the two.
  for (int i = 0; i < pairsWidth * pairsHeight; ++i) {
    // Dark and bright pixels in each pair, chroma changing from pair to pair.
    pixels.push_back({uint8_t(i % 2 == 0 ? 50 : 200), uint8_t(60 + (i / 2) % 120),
                      uint8_t(180 - (i / 2) % 100)});
  }
  const auto frame = encodePacked422(nrv_rocl_pixfmt_uyvy_422, pairsWidth, pairsHeight, pixels);
  // Only the vectorscope gets memory; buffers() hands over null for the images left empty.
  Images images;
  images.vectorscope.resize(size_t(squareSize) * squareSize * 4);
  ASSERT_EQ(render(frame, pairsWidth, pairsHeight, nrv_rocl_pixfmt_uyvy_422, images,
                   {.instance = lutInstance, .colorSpace = nrv_rocl_colorspace_bt709}),
            nrv_rocl_res_ok);
  std::set<std::pair<int, int>> expected;
  for (int y = 0; y < pairsHeight; ++y) {
    for (int x = 0; x < pairsWidth; ++x) {
      uint8_t rgba[4];
      uint8_t yuv[3];
      ASSERT_EQ(GetPixelData(lutInstance, uint32_t(x), uint32_t(y), rgba, yuv), nrv_rocl_res_ok);
      // Stored as column and row of the vectorscope. The set merges pixels that fall on the same
      // bin.
      expected.insert({yuv[1], 255 - yuv[2]});
    }
  }
  std::set<std::pair<int, int>> lit;
  for (int row = 0; row < squareSize; ++row) {
    for (int column = 0; column < squareSize; ++column) {
      if (pixelAt(images.vectorscope, squareSize, column, row)[3] != 0) {
        lit.insert({column, row});
      }
    }
  }
  // Equality works both ways: no graded chroma may be missing, and no bin may be lit that the
  // read-back does not account for.
  EXPECT_EQ(lit, expected);
}

TEST_F(Lut, EachInstanceHasItsOwnLut) {
  const auto table = makeLut(3, [](double, double, double) { return Rgb{1.0, 0.0, 0.0}; });
  ASSERT_EQ(UpdateLUT(lutInstance, table.data(), 3), nrv_rocl_res_ok);
  ASSERT_EQ(ToggleLUT(lutInstance, true), nrv_rocl_res_ok);
  // Instance 0 is shared with other tests, so its switch is set here and not assumed.
  ASSERT_EQ(ToggleLUT(0, false), nrv_rocl_res_ok);
  const auto grey = flatFrame(nrv_rocl_pixfmt_rgb_888, 2, 1, {90, 90, 90, 255}, {});
  Images images = Images::all(2, 1);
  ASSERT_EQ(render(grey, 2, 1, nrv_rocl_pixfmt_rgb_888, images, {.instance = 0}), nrv_rocl_res_ok);
  EXPECT_EQ(pixelAt(images.picture, 2, 0, 0), (Pixel{90, 90, 90, 255}));
}

// Needs a library that has not yet been given a table. The linked one may hold a table from an
// earlier test, so a private copy is loaded, with the build's kernel text beside it.
TEST(LutFresh, SwitchingOnWithoutALutChangesNothing) {
  LibraryCopy loaded(builtKernelText());
  ASSERT_EQ(loaded.loadProgram()(0), nrv_rocl_res_ok);
  const auto toggle = loaded.function<decltype(ToggleLUT)>("ToggleLUT");
  const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 4, 2, {12, 34, 56, 255}, {});
  Images images = Images::all(4, 2);
  ASSERT_EQ(toggle(0, true), nrv_rocl_res_ok);
  // The pipeline is called through the copy's own address. The render() helper would go to the
  // linked library, whose state is separate.
  ASSERT_EQ(
      loaded.renderPipeline()(0, frame.data(), FrameSize{4, 2}, nrv_rocl_pixfmt_rgb_888,
                              images.buffers(), 0, MaskRect{}, PeakingSettings{}, ZebraSettings{}),
      nrv_rocl_res_ok);
  EXPECT_EQ(pixelAt(images.picture, 4, 1, 1), (Pixel{12, 34, 56, 255}));
}

}  // namespace
}  // namespace nrv::renderer::testing
