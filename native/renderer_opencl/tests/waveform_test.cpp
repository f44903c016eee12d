// Waveform geometry: which column and row each sample lands in, the parade thirds, the
// black-level scale, trace colours and brightness, and the mask.
#include "renderer_test_support.h"

#include <cmath>
#include <set>

namespace nrv::renderer::testing {
namespace {

class Waveforms : public ::testing::Test {
 protected:
  void SetUp() override { requireLoaded(); }
};

// Every column holds exactly the rows given, in the colour given.
void expectEveryColumn(const std::vector<uint8_t>& image, int firstColumn, int endColumn,
                       const std::vector<int>& rows, const std::vector<Pixel>& colors) {
  for (int column = firstColumn; column < endColumn; ++column) {
    ASSERT_EQ(litRows(image, waveformWidth, waveformHeight, column), rows) << "column " << column;
    for (size_t i = 0; i < rows.size(); ++i) {
      ASSERT_EQ(pixelAt(image, waveformWidth, column, rows[i]), colors[i]) << "column " << column;
    }
  }
}

TEST_F(Waveforms, FullWhiteDrawsRow20InEveryLumaColumnAtAnyWidth) {
  // 100 % (Y 235) sits on row 20, whatever the width: wide frames fold columns
  // together, narrow ones spread each column so the trace has no gaps.
  for (const int width : {1920, 3840, 1921, 581, 580, 579, 100, 7, 1}) {
    SCOPED_TRACE(::testing::Message() << "width " << width);
    const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, width, 3, {}, {235, 128, 128});
    Images images = Images::all(width, 3);
    ASSERT_EQ(render(frame, width, 3, nrv_rocl_pixfmt_uyvy_422, images), nrv_rocl_res_ok);
    expectEveryColumn(images.luma, 0, waveformWidth, {20}, {{255, 255, 255, 255}});
  }
}

TEST_F(Waveforms, LumaRowsFollowTheCodeIncludingBeyondTheStudioRange) {
  for (const auto& [luma, row] : {std::pair{16, 239}, {235, 20}, {0, 255}, {255, 0}, {128, 127}}) {
    const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 64, 2, {}, {uint8_t(luma), 128, 128});
    Images images = Images::all(64, 2);
    ASSERT_EQ(render(frame, 64, 2, nrv_rocl_pixfmt_uyvy_422, images), nrv_rocl_res_ok);
    EXPECT_EQ(litRows(images.luma, waveformWidth, waveformHeight, 300), std::vector<int>{row})
        << "Y " << luma;
  }
}

// The YUV parade's Cb and Cr share luma's rows: codes 16..240 on the rows of luma 16..235,
// 128 on the middle row.
TEST_F(Waveforms, YuvParadeChromaRowsShareTheLumaScale) {
  struct Case {
    uint8_t cb, cr;
    int cbRow, crRow;
  };
  for (const Case c : {Case{16, 240, 239, 20}, Case{240, 16, 20, 239}, Case{128, 128, 129, 129},
                       Case{0, 255, 255, 5}}) {
    SCOPED_TRACE(::testing::Message() << "Cb " << int(c.cb) << " Cr " << int(c.cr));
    const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 64, 2, {}, {128, c.cb, c.cr});
    Images images = Images::all(64, 2);
    ASSERT_EQ(render(frame, 64, 2, nrv_rocl_pixfmt_uyvy_422, images), nrv_rocl_res_ok);
    expectEveryColumn(images.yuvParade, 0, 193, {127}, {{255, 255, 255, 255}});
    expectEveryColumn(images.yuvParade, 193, 386, {c.cbRow}, {{58, 52, 255, 236}});
    expectEveryColumn(images.yuvParade, 386, 580, {c.crRow}, {{255, 52, 58, 236}});
  }
}

TEST_F(Waveforms, ParadeThirdsSplitAtColumns193And386) {
  // R 255, G 0, B 128 as a flat RGB frame: the RGB parade shows R in the first third
  // (row 0), G in the second (row 255) and B in the last (row 127).
  for (const int width : {1920, 1921, 3840, 580, 7}) {
    SCOPED_TRACE(::testing::Message() << "width " << width);
    const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, width, 2, {255, 0, 128, 255}, {});
    Images images = Images::all(width, 2);
    ASSERT_EQ(render(frame, width, 2, nrv_rocl_pixfmt_rgb_888, images,
                     {.colorSpace = nrv_rocl_colorspace_bt709}),
              nrv_rocl_res_ok);
    expectEveryColumn(images.rgbParade, 0, 193, {0}, {{255, 0, 0, 255}});
    expectEveryColumn(images.rgbParade, 193, 386, {255}, {{0, 255, 0, 255}});
    expectEveryColumn(images.rgbParade, 386, 580, {127}, {{0, 0, 255, 255}});

    const Ycc ycc = yccOf({255, 0, 128}, bt709);
    expectEveryColumn(images.yuvParade, 0, 193, {255 - code(ycc.y)}, {{255, 255, 255, 255}});
    // Cb and Cr in the colour picker's U (#3630EC) and V (#EC3036) colours, straight alpha.
    expectEveryColumn(images.yuvParade, 193, 386, {chromaRow(ycc.cb)}, {{58, 52, 255, 236}});
    expectEveryColumn(images.yuvParade, 386, 580, {chromaRow(ycc.cr)}, {{255, 52, 58, 236}});
  }
}

TEST_F(Waveforms, RgbOverlayAddsTheChannelsThatShareARow) {
  const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 64, 2, {200, 200, 10, 255}, {});
  Images images = Images::all(64, 2);
  ASSERT_EQ(render(frame, 64, 2, nrv_rocl_pixfmt_rgb_888, images), nrv_rocl_res_ok);
  expectEveryColumn(images.rgb, 0, waveformWidth, {55, 245},
                    {{255, 255, 0, 255}, {0, 0, 255, 255}});
}

TEST_F(Waveforms, BlackLevelSpreadsFifteenPercentOverTheHeight) {
  // Row 255 - v * 100 / 15: 0 at the bottom, 15 % of full range (38.25) at the top,
  // anything above off the scale.
  const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 64, 2, {0, 15, 40, 255}, {});
  Images images = Images::all(64, 2);
  ASSERT_EQ(render(frame, 64, 2, nrv_rocl_pixfmt_rgb_888, images), nrv_rocl_res_ok);
  expectEveryColumn(images.blackLevel, 0, waveformWidth, {155, 255},
                    {{0, 255, 0, 255}, {255, 0, 0, 255}});

  for (const auto& [value, row] : {std::pair{38, 2}, {6, 215}, {1, 248}}) {
    const auto level =
        flatFrame(nrv_rocl_pixfmt_rgb_888, 64, 2, {uint8_t(value), 255, 255, 255}, {});
    ASSERT_EQ(render(level, 64, 2, nrv_rocl_pixfmt_rgb_888, images), nrv_rocl_res_ok);
    EXPECT_EQ(litRows(images.blackLevel, waveformWidth, waveformHeight, 10), std::vector<int>{row})
        << "value " << value;
  }
}

TEST_F(Waveforms, BlackLevelCountsOnlyTheValuesOnItsScaleWhereverTheyFallInARow) {
  // Red in 0..79 changing from pixel to pixel, so neighbouring pixels fall on and off the
  // scale (above 38.25) within one group of eight; green and blue stay off it. Each
  // column's lit black-level rows must be exactly those of its on-scale reds, in red, and
  // the RGB waveform must still show every red.
  for (const int width : {1920, 3840}) {
    SCOPED_TRACE(::testing::Message() << "width " << width);
    const int height = 96;
    std::vector<RgbaPixel> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels.push_back({uint8_t((x * 7 + y * 3) % 80), 255, 255, 255});
      }
    }
    Images images = Images::all(width, height);
    ASSERT_EQ(render(encodeRgbLike(nrv_rocl_pixfmt_rgb_888, width, height, pixels), width, height,
                     nrv_rocl_pixfmt_rgb_888, images),
              nrv_rocl_res_ok);
    std::vector<std::set<int>> blackRows(waveformWidth);
    std::vector<std::set<int>> redRows(waveformWidth);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int column = x * waveformWidth / width;
        const int red = pixels[size_t(y) * width + x].r;
        redRows[size_t(column)].insert(255 - red);
        const double row = 255.0 - red * 100.0 / 15.0;
        if (row >= -0.5) {
          blackRows[size_t(column)].insert(int(std::floor(row + 0.5)));
        }
      }
    }
    for (int column = 0; column < waveformWidth; ++column) {
      const auto lit = litRows(images.blackLevel, waveformWidth, waveformHeight, column);
      ASSERT_EQ(std::set<int>(lit.begin(), lit.end()), blackRows[size_t(column)])
          << "column " << column;
      for (const int row : lit) {
        const Pixel p = pixelAt(images.blackLevel, waveformWidth, column, row);
        ASSERT_TRUE(p[0] > 0 && p[1] == 0 && p[2] == 0) << "column " << column << " row " << row;
      }
      std::set<int> rgbLit;
      for (const int row : litRows(images.rgb, waveformWidth, waveformHeight, column)) {
        if (row != 0) {  // row 0 holds green and blue
          rgbLit.insert(row);
        }
      }
      ASSERT_EQ(rgbLit, redRows[size_t(column)]) << "column " << column;
    }
  }
}

TEST_F(Waveforms, TraceBrightnessGrowsWithTheShareOfTheColumn) {
  // 580 x 1080: one frame column a waveform column. Column 0 holds one pixel of Y 200 among
  // 1079 of Y 100: brightness 1 - exp(-4 c / n) with n = 1080 / 64 samples.
  const int width = 580;
  const int height = 1080;
  std::vector<YccPixel> pixels(size_t(width) * height, {100, 128, 128});
  pixels[0] = {200, 128, 128};
  const auto frame = encodePacked422(nrv_rocl_pixfmt_uyvy_422, width, height, pixels);
  Images images = Images::all(width, height);
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_uyvy_422, images), nrv_rocl_res_ok);
  const double reference = height / 64.0;
  const uint8_t single = code(255.0 * std::max(1.0 - std::exp(-4.0 / reference), 0.15));
  const uint8_t rest = code(255.0 * (1.0 - std::exp(-4.0 * (height - 1) / reference)));
  EXPECT_EQ(pixelAt(images.luma, waveformWidth, 0, 255 - 200)[3], single);
  EXPECT_EQ(pixelAt(images.luma, waveformWidth, 0, 255 - 100)[3], rest);
  EXPECT_EQ(litRows(images.luma, waveformWidth, waveformHeight, 1), std::vector<int>{155});
}

TEST_F(Waveforms, ParadeTracesCountEverySampleOnce) {
  // A frame whose red varies over columns and rows: the RGB parade's first third is
  // recomputed here from the formula, count by count: column floor((x / W) * 580 / 3)
  // (kept inside the third), row 255 - R, brightness 1 - exp(-4 c / n), n = samples / 64.
  for (const int width : {1160, 1921, 300, 100}) {
    SCOPED_TRACE(::testing::Message() << "width " << width);
    const int height = 40;
    std::vector<RgbaPixel> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels.push_back({uint8_t((x * 7 + y * 13) % 40 + 100), 0, 0, 255});
      }
    }
    Images images = Images::all(width, height);
    ASSERT_EQ(render(encodeRgbLike(nrv_rocl_pixfmt_rgb_888, width, height, pixels), width, height,
                     nrv_rocl_pixfmt_rgb_888, images),
              nrv_rocl_res_ok);
    std::vector<std::array<int, 256>> counts(193);
    std::vector<int> samples(193, 0);
    for (int x = 0; x < width; ++x) {
      // Narrow frames spread a column over the parade columns up to the next one's start.
      const int first = std::min(x * 580 / (3 * width), 192);
      const int last = std::min(std::max(first, (x + 1) * 580 / (3 * width) - 1), 192);
      for (int column = first; column <= last; ++column) {
        for (int y = 0; y < height; ++y) {
          ++counts[size_t(column)][size_t(255 - pixels[size_t(y * width + x)].r)];
          ++samples[size_t(column)];
        }
      }
    }
    for (int column = 0; column < 193; ++column) {
      for (int row = 0; row < 256; ++row) {
        const int c = counts[size_t(column)][size_t(row)];
        const double b =
            c == 0 ? 0.0
                   : std::max(1.0 - std::exp(-4.0 * c * 64.0 / samples[size_t(column)]), 0.15);
        ASSERT_NEAR(pixelAt(images.rgbParade, waveformWidth, column, row)[3], 255.0 * b, 1.0)
            << "column " << column << " row " << row << " count " << c;
      }
    }
  }
}

TEST_F(Waveforms, EveryOutputIsWrittenWhole) {
  // A busy frame, rendered over two different fills: no pixel may keep its fill.
  const int width = 333;
  const int height = 77;
  std::vector<RgbaPixel> pixels;
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back({uint8_t(i * 7), uint8_t(i * 13 + 5), uint8_t(i / 3), uint8_t(i)});
  }
  const auto frame = encodeRgbLike(nrv_rocl_pixfmt_bgra_8888, width, height, pixels);
  Images first = Images::all(width, height, 0x00);
  Images second = Images::all(width, height, 0xFF);
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_bgra_8888, first), nrv_rocl_res_ok);
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_bgra_8888, second), nrv_rocl_res_ok);
  EXPECT_EQ(first.picture, second.picture);
  EXPECT_EQ(first.falseColor, second.falseColor);
  EXPECT_EQ(first.luma, second.luma);
  EXPECT_EQ(first.rgb, second.rgb);
  EXPECT_EQ(first.rgbParade, second.rgbParade);
  EXPECT_EQ(first.blackLevel, second.blackLevel);
  EXPECT_EQ(first.yuvParade, second.yuvParade);
  EXPECT_EQ(first.vectorscope, second.vectorscope);
  EXPECT_EQ(first.chroma, second.chroma);
  EXPECT_EQ(first.diamond, second.diamond);
}

TEST_F(Waveforms, AreTheSameWhetherTheRowPassSharesTheirLaunchOrNot) {
  // Asked for with the picture, the waveforms are counted in the row pass's launch, each
  // work-item over its own tiles and the whole height; asked for alone, in a launch of their
  // own, in bands added up afterwards. A noisy frame must give the same five images both
  // ways: wide and narrow (where a frame column feeds several waveform columns), odd sizes,
  // with and without a mask.
  for (const int width : {3840, 1921, 579, 100}) {
    for (const bool masked : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "width " << width << (masked ? ", masked" : ""));
      const int height = 37;
      std::vector<YccPixel> pixels;
      uint32_t seed = 12345u + uint32_t(width);
      for (int i = 0; i < width * height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        pixels.push_back({uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8)});
      }
      const auto frame = encodePacked422(nrv_rocl_pixfmt_uyvy_422, width, height, pixels);
      const RenderOptions options{.mask = masked ? MaskRect{1, width / 5, 3, width / 2, 20}
                                                 : MaskRect{}};
      Images shared = Images::all(width, height);
      Images alone = Images::all(width, height);
      for (auto* image :
           {&alone.picture, &alone.falseColor, &alone.vectorscope, &alone.chroma, &alone.diamond}) {
        image->clear();
      }
      ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_uyvy_422, shared, options),
                nrv_rocl_res_ok);
      ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_uyvy_422, alone, options),
                nrv_rocl_res_ok);
      EXPECT_EQ(shared.luma, alone.luma);
      EXPECT_EQ(shared.rgb, alone.rgb);
      EXPECT_EQ(shared.rgbParade, alone.rgbParade);
      EXPECT_EQ(shared.blackLevel, alone.blackLevel);
      EXPECT_EQ(shared.yuvParade, alone.yuvParade);
      EXPECT_NE(litRows(shared.luma, waveformWidth, waveformHeight, waveformWidth / 2),
                std::vector<int>{});
    }
  }
}

// Left half one colour, right half another; the mask keeps only part of the left half.
class MaskedScopes : public Waveforms {
 protected:
  static constexpr int width = 580;
  static constexpr int height = 40;

  std::vector<uint8_t> splitFrame() const {
    std::vector<RgbaPixel> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels.push_back(x < width / 2 ? RgbaPixel{200, 30, 30, 255} : RgbaPixel{30, 30, 200, 255});
      }
    }
    return encodeRgbLike(nrv_rocl_pixfmt_rgb_888, width, height, pixels);
  }

  static std::set<int> litBins(const std::vector<uint8_t>& image) {
    std::set<int> bins;
    for (int i = 0; i < squareSize * squareSize; ++i) {
      if (image[size_t(i) * 4 + 3] != 0) {
        bins.insert(i);
      }
    }
    return bins;
  }
};

TEST_F(MaskedScopes, TheMaskLimitsEveryScopeButNotThePicture) {
  const auto frame = splitFrame();
  Images whole = Images::all(width, height);
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_rgb_888, whole), nrv_rocl_res_ok);
  Images masked = Images::all(width, height);
  const MaskRect mask{1, 100, 10, 50, 20};  // columns 100..149, rows 10..29
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_rgb_888, masked, {.mask = mask}),
            nrv_rocl_res_ok);

  EXPECT_EQ(masked.picture, whole.picture);
  EXPECT_EQ(masked.falseColor, whole.falseColor);
  // Waveform columns keep the whole frame's mapping: only columns 100..149 show.
  for (const auto* image : {&masked.luma, &masked.rgb, &masked.blackLevel}) {
    for (int column = 0; column < waveformWidth; ++column) {
      const bool inside = column >= 100 && column < 150;
      EXPECT_EQ(litRows(*image, waveformWidth, waveformHeight, column).empty(), !inside) << column;
    }
  }
  EXPECT_EQ(litRows(masked.rgbParade, waveformWidth, waveformHeight, 100 / 3 + 1).empty(), false);
  EXPECT_EQ(litRows(masked.rgbParade, waveformWidth, waveformHeight, 150).empty(), true);
  // The square scopes show the left colour only; unmasked, both.
  for (const auto& [maskedImage, wholeImage] : {std::pair{&masked.vectorscope, &whole.vectorscope},
                                                {&masked.chroma, &whole.chroma},
                                                {&masked.diamond, &whole.diamond}}) {
    const auto left = litBins(*maskedImage);
    const auto both = litBins(*wholeImage);
    EXPECT_FALSE(left.empty());
    EXPECT_LT(left.size(), both.size());
    EXPECT_TRUE(std::includes(both.begin(), both.end(), left.begin(), left.end()));
  }
}

TEST_F(MaskedScopes, AMaskOutsideTheFrameLeavesTheScopesEmpty) {
  const auto frame = splitFrame();
  for (const MaskRect mask : {MaskRect{1, 600, 0, 100, 100}, MaskRect{1, 10, 10, 0, 5},
                              MaskRect{1, -50, 0, 40, 40}, MaskRect{1, 10, 10, -5, 5}}) {
    Images images = Images::all(width, height);
    ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_rgb_888, images, {.mask = mask}),
              nrv_rocl_res_ok);
    for (const auto* scope :
         {&images.luma, &images.rgb, &images.rgbParade, &images.blackLevel, &images.yuvParade,
          &images.vectorscope, &images.chroma, &images.diamond}) {
      EXPECT_TRUE(std::all_of(scope->begin(), scope->end(), [](uint8_t b) { return b == 0; }))
          << "mask " << mask.left << "," << mask.top << " " << mask.width << "x" << mask.height;
    }
    EXPECT_EQ(pixelAt(images.picture, width, 0, 0), (Pixel{200, 30, 30, 255}));
  }
}

TEST_F(MaskedScopes, AMaskReachingPastTheFrameIsClamped) {
  const auto frame = splitFrame();
  Images clamped = Images::all(width, height);
  Images inside = Images::all(width, height);
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_rgb_888, clamped,
                   {.mask = MaskRect{1, 500, -10, 2147483647, 2147483647}}),
            nrv_rocl_res_ok);
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_rgb_888, inside,
                   {.mask = MaskRect{1, 500, 0, 80, 40}}),
            nrv_rocl_res_ok);
  EXPECT_EQ(clamped.luma, inside.luma);
  EXPECT_EQ(clamped.vectorscope, inside.vectorscope);
}

}  // namespace
}  // namespace nrv::renderer::testing
