// What is drawn into the picture and the false-colour image: false-colour stops, zebra
// stripes and focus peaking.
#include "renderer_test_support.h"

#include <cmath>

namespace nrv::renderer::testing {
namespace {

// Tests on instance 0 of the linked library. A LUT left on would shift the colours and levels
// checked here, and a false-colour map would carry over into the next test, so the one is switched
// off before and the other emptied after.
class PictureOverlays : public ::testing::Test {
 protected:
  void SetUp() override {
    requireLoaded();
    ASSERT_EQ(ToggleLUT(0, false), nrv_rocl_res_ok);
  }
  void TearDown() override { SetFalseColorMap(0, nullptr, 0); }
};

// One row of 10-bit luma codes (v210 keeps quarter steps), chroma neutral.
std::vector<uint8_t> lumaRow10(const std::vector<uint16_t>& lumas) {
  // Code 512 is 128 * 4, the neutral chroma at 10 bits.
  std::vector<std::array<uint16_t, 3>> pixels;
  for (const uint16_t luma : lumas) {
    pixels.push_back({luma, 512, 512});
  }
  return encodeV210(int(lumas.size()), 1, pixels);
}

TEST_F(PictureOverlays, FalseColourTakesTheHighestStopAtOrBelowThePixel) {
  // A stop is its level in IRE followed by red, green, blue and alpha. The alphas differ, so the
  // test also sees that a stop's alpha reaches the image.
  const FalseColorStop stops[] = {
      {100.0f, 255, 0, 0, 255}, {0.0f, 10, 20, 30, 40}, {50.0f, 1, 2, 3, 200}};
  ASSERT_EQ(SetFalseColorMap(0, stops, 3), nrv_rocl_res_ok);  // unsorted on purpose
  // IRE = (Y - 16) * 100 / 219 in 8-bit units; 10-bit codes are four per unit.
  struct Case {
    uint16_t luma10;
    Pixel expected;
  };
  // The pairs sit on both sides of each limit, one 10-bit code apart. 50 IRE needs Y 125.5, which
  // no 8-bit code can hold; code 501 is Y 125.25, or 49.89 IRE, and falls to the stop below.
  const Case cases[] = {
      {16 * 4, {10, 20, 30, 40}},     // exactly 0 IRE
      {16 * 4 - 1, {0, 0, 0, 0}},     // just below the first stop: nothing
      {502, {1, 2, 3, 200}},          // Y 125.5: exactly 50 IRE
      {501, {10, 20, 30, 40}},        // just below 50
      {235 * 4, {255, 0, 0, 255}},    // exactly 100 IRE: the "clipping" stop
      {235 * 4 - 1, {1, 2, 3, 200}},  // just below 100
      {1019, {255, 0, 0, 255}},       // super-white
  };
  std::vector<uint16_t> lumas;
  for (const Case& c : cases) {
    lumas.push_back(c.luma10);
  }
  const int width = int(lumas.size());
  Images images = Images::all(width, 1);
  // This pixel format is the v210 layout that lumaRow10() packs.
  ASSERT_EQ(render(lumaRow10(lumas), width, 1, nrv_rocl_pixfmt_uyvy_10bit_422, images),
            nrv_rocl_res_ok);
  for (int i = 0; i < width; ++i) {
    EXPECT_EQ(pixelAt(images.falseColor, width, i, 0), cases[i].expected)
        << "10-bit Y " << cases[i].luma10;
  }
}

TEST_F(PictureOverlays, ALongMapIsSearchedTheSameWay) {
  // 100 stops, one every IRE from 0: each code lands on the stop of its whole IRE.
  std::vector<FalseColorStop> stops;
  // The stops are handed over from the highest level down, so their order in the array cannot be
  // what the search relies on.
  for (int level = 99; level >= 0; --level) {
    stops.push_back({float(level), uint8_t(level), uint8_t(255 - level), 7, 255});
  }
  ASSERT_EQ(SetFalseColorMap(0, stops.data(), uint32_t(stops.size())), nrv_rocl_res_ok);
  std::vector<uint16_t> lumas;
  // Codes 12 and 15 lie below 0 IRE and 237 and 240 above 100. A whole IRE falls on a whole 8-bit
  // code only at Y 16 and 235, and the steps of three miss both, so no sample depends on how a
  // limit is rounded.
  for (int code = 12; code <= 240; code += 3) {
    lumas.push_back(uint16_t(code * 4));
  }
  const int width = int(lumas.size());
  Images images = Images::all(width, 1);
  ASSERT_EQ(render(lumaRow10(lumas), width, 1, nrv_rocl_pixfmt_uyvy_10bit_422, images),
            nrv_rocl_res_ok);
  for (int i = 0; i < width; ++i) {
    // Worked out for code 126: (126 - 16) * 100 / 219 = 50.2, so stop 50 with colour (50, 205, 7).
    // Code 240 gives 102.3 and stays on the last stop, 99.
    const double ire = (lumas[size_t(i)] / 4.0 - 16.0) * 100.0 / 219.0;
    const Pixel expected = ire < 0 ? Pixel{0, 0, 0, 0}
                                   : Pixel{uint8_t(std::min(99.0, std::floor(ire))),
                                           uint8_t(255 - std::min(99.0, std::floor(ire))), 7, 255};
    EXPECT_EQ(pixelAt(images.falseColor, width, i, 0), expected) << "Y " << lumas[size_t(i)] / 4.0;
  }
}

TEST_F(PictureOverlays, AnEmptyMapLeavesFalseColourTransparent) {
  ASSERT_EQ(SetFalseColorMap(0, nullptr, 0), nrv_rocl_res_ok);
  const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 4, 2, {}, {180, 128, 128});
  Images images = Images::all(4, 2);
  ASSERT_EQ(render(frame, 4, 2, nrv_rocl_pixfmt_uyvy_422, images), nrv_rocl_res_ok);
  // All four bytes must be 0, the same result as for a pixel below the lowest stop.
  EXPECT_TRUE(std::all_of(images.falseColor.begin(), images.falseColor.end(),
                          [](uint8_t b) { return b == 0; }));
}

TEST_F(PictureOverlays, TheMapIsCopiedAndStopsThatAreNotNumbersAreDropped) {
  // A NaN level compares false with every number, so it has no place in an order of levels.
  std::vector<FalseColorStop> stops = {{0.0f, 9, 9, 9, 255}, {std::nanf(""), 1, 1, 1, 255}};
  ASSERT_EQ(SetFalseColorMap(0, stops.data(), uint32_t(stops.size())), nrv_rocl_res_ok);
  // Y 100 is 38.4 IRE. If the library read this array again at render time, the stop at -100 would
  // match and the pixel would show 66 instead of 9.
  stops.assign(stops.size(),
               FalseColorStop{-100.0f, 66, 66, 66, 66});  // the caller reuses its array
  const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 2, 1, {}, {100, 128, 128});
  Images images = Images::all(2, 1);
  ASSERT_EQ(render(frame, 2, 1, nrv_rocl_pixfmt_uyvy_422, images), nrv_rocl_res_ok);
  EXPECT_EQ(pixelAt(images.falseColor, 2, 0, 0), (Pixel{9, 9, 9, 255}));
}

TEST_F(PictureOverlays, ZebraStripesBrightAreasAndNothingElse) {
  // Left half Y 235 (100 %), right half Y 180 (74.9 %); threshold 90 %.
  const int width = 16;
  const int height = 8;
  std::vector<YccPixel> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.push_back({uint8_t(x < width / 2 ? 235 : 180), 128, 128});
    }
  }
  const auto frame = encodePacked422(nrv_rocl_pixfmt_uyvy_422, width, height, pixels);
  // About 191: (180 - 16) * 255 / 219 = 190.96. With neutral chroma the three channels are equal
  // and the choice of matrix does not matter.
  const uint8_t dim = code(rgbOf({180, 128, 128}, bt601).r);
  Images images = Images::all(width, height);
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_uyvy_422, images, {.zebra = {1, 0.9f}}),
            nrv_rocl_res_ok);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // 45-degree stripes, four pixels on and four off, halved toward black (255 -> 128).
      const bool striped = x < width / 2 && (x + y) % 8 < 4;
      // The stripe position depends on x + y, so it shifts one pixel to the left with each row:
      // (3, 0) is striped, (4, 0) is not, and (4, 4) is striped again.
      const uint8_t expected = x < width / 2 ? (striped ? 128 : 255) : dim;
      EXPECT_EQ(pixelAt(images.picture, width, x, y), (Pixel{expected, expected, expected, 255}))
          << x << "," << y;
    }
  }
  uint8_t rgba[4];
  uint8_t yuv[3];
  // Pixel (0, 0) is striped in the picture, so a read-back taken from the finished image would
  // give 128.
  ASSERT_EQ(GetPixelData(0, 0, 0, rgba, yuv), nrv_rocl_res_ok);
  EXPECT_EQ(rgba[0], 255) << "the read-back shows the picture without stripes";

  // At a threshold of exactly 100 %, Y 235 still counts; zebra off draws nothing.
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_uyvy_422, images, {.zebra = {1, 1.0f}}),
            nrv_rocl_res_ok);
  EXPECT_EQ(pixelAt(images.picture, width, 0, 0), (Pixel{128, 128, 128, 255}));
  // Threshold 0 would take in the whole picture, so only the off switch can keep the stripes away.
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_uyvy_422, images, {.zebra = {0, 0.0f}}),
            nrv_rocl_res_ok);
  EXPECT_EQ(pixelAt(images.picture, width, 0, 0), (Pixel{255, 255, 255, 255}));
}

// A vertical edge: black left of column 8, white from it on.
class Peaking : public PictureOverlays {
 protected:
  static constexpr int width = 16;
  static constexpr int height = 6;

  // The rows are all alike, so brightness changes only from left to right. The settings are given
  // in the order switch, detector, red, green, blue, alpha, threshold, gain.
  Images renderEdge(PeakingSettings peaking, ZebraSettings zebra = {}) {
    std::vector<RgbaPixel> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels.push_back(x < 8 ? RgbaPixel{0, 0, 0, 255} : RgbaPixel{255, 255, 255, 255});
      }
    }
    Images images = Images::all(width, height);
    EXPECT_EQ(render(encodeRgbLike(nrv_rocl_pixfmt_rgb_888, width, height, pixels), width, height,
                     nrv_rocl_pixfmt_rgb_888, images, {.peaking = peaking, .zebra = zebra}),
              nrv_rocl_res_ok);
    return images;
  }

  static std::vector<int> markedColumns(const Images& images, Pixel mark) {
    std::vector<int> columns;
    for (int x = 0; x < width; ++x) {
      // Row 3 has neighbours above and below. The match is exact, so it finds only marks of full
      // alpha, which replace the pixel; a mixed mark has to be compared by its own value.
      if (pixelAt(images.picture, width, x, 3) == mark) {
        columns.push_back(x);
      }
    }
    return columns;
  }
};

// At column 7 the right neighbours are white and the left ones black: (1 + 2 + 1) / 4 = 1. Column
// 8 sees the same difference, while column 9 has white on both sides and gives 0.
TEST_F(Peaking, SobelMarksBothSidesOfTheEdge) {
  // Sobel on luma 0..1: |Gx| / 4 = 1 on the columns beside the edge, 0 elsewhere.
  const Pixel green{0, 255, 0, 255};
  EXPECT_EQ(
      markedColumns(renderEdge({1, nrv_rocl_edgedet_sobel, 0, 255, 0, 255, 0.9f, 1.0f}), green),
      (std::vector<int>{7, 8}));
  // Gain 0.9 lowers the edge from 1 to 0.9, under the threshold of 1.0.
  EXPECT_TRUE(
      markedColumns(renderEdge({1, nrv_rocl_edgedet_sobel, 0, 255, 0, 255, 1.0f, 0.9f}), green)
          .empty());
  // The low threshold would mark the edge, so an unmarked picture shows that the switch decides.
  EXPECT_TRUE(
      markedColumns(renderEdge({0, nrv_rocl_edgedet_sobel, 0, 255, 0, 255, 0.1f, 1.0f}), green)
          .empty());
}

// Column 7 is black with one white neighbour, |0 - 1| / 4; column 8 is white with three, |4 - 3| /
// 4. Both give 0.25, above 0.2 and under 0.3, and gain 2 lifts it to 0.5.
TEST_F(Peaking, LaplacianIsWeakerAndGainLiftsIt) {
  // |4c - n - s - e - w| / 4 = 0.25 beside the edge.
  const Pixel green{0, 255, 0, 255};
  EXPECT_EQ(
      markedColumns(renderEdge({1, nrv_rocl_edgedet_laplacian, 0, 255, 0, 255, 0.2f, 1.0f}), green),
      (std::vector<int>{7, 8}));
  EXPECT_TRUE(
      markedColumns(renderEdge({1, nrv_rocl_edgedet_laplacian, 0, 255, 0, 255, 0.3f, 1.0f}), green)
          .empty());
  EXPECT_EQ(
      markedColumns(renderEdge({1, nrv_rocl_edgedet_laplacian, 0, 255, 0, 255, 0.3f, 2.0f}), green),
      (std::vector<int>{7, 8}));
}

TEST_F(Peaking, EdgesInsideAndAtTheEndOfARowAreMarked) {
  // Eight pixels go together: one edge between two whole groups, whose last and first
  // pixels see across it, one in the cut group at the end of an odd-width row.
  constexpr int wide = 37;
  constexpr int tall = 5;
  std::vector<RgbaPixel> pixels;
  for (int y = 0; y < tall; ++y) {
    for (int x = 0; x < wide; ++x) {
      pixels.push_back(x >= 24 && x < 33 ? RgbaPixel{255, 255, 255, 255} : RgbaPixel{0, 0, 0, 255});
    }
  }
  Images images = Images::all(wide, tall);
  ASSERT_EQ(render(encodeRgbLike(nrv_rocl_pixfmt_rgb_888, wide, tall, pixels), wide, tall,
                   nrv_rocl_pixfmt_rgb_888, images,
                   {.peaking = {1, nrv_rocl_edgedet_sobel, 0, 255, 0, 255, 0.9f, 1.0f}}),
            nrv_rocl_res_ok);
  // The top and bottom rows are checked too, so a row without a neighbour on one side must give
  // the same marks as an inner one.
  for (int y = 0; y < tall; ++y) {
    std::vector<int> marked;
    for (int x = 0; x < wide; ++x) {
      if (pixelAt(images.picture, wide, x, y) == Pixel{0, 255, 0, 255}) {
        marked.push_back(x);
      }
    }
    EXPECT_EQ(marked, (std::vector<int>{23, 24, 32, 33})) << "row " << y;
  }
}

TEST_F(Peaking, AFlatPictureHasNoEdgesEvenAtThresholdZero) {
  const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, width, height, {40, 50, 60, 255}, {});
  Images images = Images::all(width, height);
  // Strength 0 times gain 10 is still 0, which equals the threshold. A plain at-or-above
  // comparison would mark the whole picture.
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_rgb_888, images,
                   {.peaking = {1, nrv_rocl_edgedet_sobel, 0, 255, 0, 255, 0.0f, 10.0f}}),
            nrv_rocl_res_ok);
  EXPECT_EQ(pixelAt(images.picture, width, 5, 3), (Pixel{40, 50, 60, 255}));
}

TEST_F(Peaking, MarksMixByTheirAlphaOverTheZebra) {
  const Images images =
      renderEdge({1, nrv_rocl_edgedet_sobel, 200, 100, 0, 128, 0.5f, 1.0f}, {1, 0.9f});
  // The mark's alpha is only the share of its colour; the picture's own alpha stays 255.
  const double mix = 128.0 / 255.0;
  for (int y = 0; y < height; ++y) {
    // Column 8 is white and striped where (8 + y) % 8 < 4.
    const double shown = (8 + y) % 8 < 4 ? 128.0 : 255.0;
    // The mark is mixed into the striped picture. Red in rows 0 to 3 is 128 * 0.498 + 200 * 0.502
    // = 164, and in rows 4 and 5 it is 255 * 0.498 + 100.4 = 227. Mixing before the stripes would
    // give other values.
    const Pixel expected{code(shown * (1 - mix) + 200 * mix), code(shown * (1 - mix) + 100 * mix),
                         code(shown * (1 - mix) + 0 * mix), 255};
    EXPECT_EQ(pixelAt(images.picture, width, 8, y), expected) << "row " << y;
    // Column 7 is black and under the zebra threshold, so only the mark's share shows: 200 * 0.502
    // = 100.
    EXPECT_EQ(pixelAt(images.picture, width, 7, y),
              (Pixel{code(200 * mix), code(100 * mix), 0, 255}))
        << "row " << y;
  }
}

}  // namespace
}  // namespace nrv::renderer::testing
