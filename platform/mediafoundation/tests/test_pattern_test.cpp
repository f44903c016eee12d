// The simulated cameras' pictures: the bytes a capture carries are checked against these, so
// the layouts must be right (chroma order, plane sizes, bottom-up rows) and frames must differ.

#include <gtest/gtest.h>

#include <vector>

#include "nrv_mf/test_pattern.h"

namespace nrv::sim {
namespace {

std::vector<std::uint8_t> render(PixelLayout layout, std::uint32_t w, std::uint32_t h,
                                 std::uint64_t frame = 0) {
  std::vector<std::uint8_t> out(patternFrameBytes(layout, w, h));
  EXPECT_TRUE(renderTestPattern(layout, w, h, frame, out));
  return out;
}

TEST(TestPattern, FrameSizes) {
  struct Case {
    PixelLayout layout;
    std::uint32_t w, h;
    std::size_t bytes;
  };
  const Case cases[] = {
      {PixelLayout::yuy2, 1920, 1080, 1920 * 1080 * 2},
      {PixelLayout::uyvy, 3, 2, 0},
      {PixelLayout::nv12, 1280, 720, 1280 * 720 * 3 / 2},
      {PixelLayout::nv12, 4, 3, 0},
      {PixelLayout::rgb24BottomUp, 640, 480, 640 * 480 * 3},
      {PixelLayout::rgb24BottomUp, 2, 2, 0},
      {PixelLayout::rgb32, 5, 3, 60},
      {PixelLayout::opaque, 64, 64, 1024},
      {PixelLayout::yuy2, 0, 10, 0},
      {PixelLayout::none, 16, 16, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(patternFrameBytes(c.layout, c.w, c.h), c.bytes) << c.w << "x" << c.h;
  }
}

TEST(TestPattern, RefusesImpossibleSizeOrShortBuffer) {
  std::vector<std::uint8_t> out(100, 0xAB);
  EXPECT_FALSE(renderTestPattern(PixelLayout::yuy2, 3, 2, 0, out));
  EXPECT_FALSE(renderTestPattern(PixelLayout::rgb32, 8, 8, 0, out));  // needs 256 bytes
  EXPECT_EQ(out, std::vector<std::uint8_t>(100, 0xAB));
}

// The first bar is 75 % white: BT.709 limited range Y 180, neutral chroma; the ramp starts black.
TEST(TestPattern, PackedYuvOrderAndLevels) {
  const auto yuy2 = render(PixelLayout::yuy2, 64, 6);
  const auto uyvy = render(PixelLayout::uyvy, 64, 6);
  // Bars are 8 pixels wide here and frame 0's moving band covers x 0..1: x 4 is white.
  const std::size_t at = 4 * 2;
  EXPECT_EQ(yuy2[at + 0], 180);  // Y
  EXPECT_EQ(yuy2[at + 1], 128);  // U
  EXPECT_EQ(uyvy[at + 0], 128);  // U
  EXPECT_EQ(uyvy[at + 1], 180);  // Y
  // The last rows are the ramp; its left end (past the band) is near black.
  const std::size_t lastRow = 5 * 64 * 2;
  EXPECT_LT(yuy2[lastRow + 2 * 2], 30);
}

TEST(TestPattern, Nv12HasLumaThenHalfResolutionChroma) {
  const auto nv12 = render(PixelLayout::nv12, 64, 6);
  ASSERT_EQ(nv12.size(), 64u * 6 * 3 / 2);
  EXPECT_EQ(nv12[4], 180);           // Y of the white bar
  EXPECT_EQ(nv12[64 * 6 + 4], 128);  // U of the white bar
  EXPECT_EQ(nv12[64 * 6 + 5], 128);  // V
  // The blue bar (x 48..55) has a high U and a low V.
  EXPECT_GT(nv12[64 * 6 + 48], 200);
  EXPECT_LT(nv12[64 * 6 + 49], 128);
}

TEST(TestPattern, Rgb24IsBgrAndBottomUp) {
  const std::uint32_t w = 64, h = 6;
  const auto rgb24 = render(PixelLayout::rgb24BottomUp, w, h);
  const auto rgb32 = render(PixelLayout::rgb32, w, h);
  // Picture row 0 (bars) is the last row in memory; picture row 5 (ramp) the first.
  const std::size_t x = 40;  // red bar
  const std::uint8_t* topRow24 = rgb24.data() + (h - 1) * w * 3;
  EXPECT_EQ(topRow24[x * 3 + 0], 0);    // B
  EXPECT_EQ(topRow24[x * 3 + 2], 191);  // R
  const std::uint8_t* topRow32 = rgb32.data();
  EXPECT_EQ(topRow32[x * 4 + 2], 191);
  EXPECT_EQ(topRow32[x * 4 + 3], 255);  // X
  // The same picture row holds the same pixels in both layouts.
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t px = 0; px < w; ++px) {
      const std::uint8_t* a = rgb24.data() + (h - 1 - y) * w * 3 + px * 3;
      const std::uint8_t* b = rgb32.data() + y * w * 4 + px * 4;
      ASSERT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) << px << "," << y;
    }
  }
}

TEST(TestPattern, ConsecutiveFramesDifferAndRepeatExactly) {
  for (const PixelLayout layout :
       {PixelLayout::yuy2, PixelLayout::uyvy, PixelLayout::nv12, PixelLayout::rgb24BottomUp,
        PixelLayout::rgb32, PixelLayout::opaque}) {
    EXPECT_NE(render(layout, 64, 8, 0), render(layout, 64, 8, 1));
    EXPECT_EQ(render(layout, 64, 8, 3), render(layout, 64, 8, 3));
  }
}

}  // namespace
}  // namespace nrv::sim
