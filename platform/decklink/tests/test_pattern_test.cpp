/*
 * Renders whole frames and reads single bytes or words back at computed offsets, so that both the
 * picture and the bit packing are pinned down. Expected values are black, 75% white or full white
 * on the scale of the format: 16 to 235 for 8-bit YCbCr, 64 to 940 for the 10-bit formats, 0 to
 * 255 for BGRA.
 */
#include "test_pattern.h"

#include <gtest/gtest.h>

namespace nrv::sim::decklink {
namespace {

using nrv::decklink::PixelFormat;

TEST(TestPattern, RowBytesFollowEachFormatsPacking) {
  struct Case {
    PixelFormat format;
    std::int32_t width;
    std::int32_t rowBytes;
  };
  // Width 1921 covers the rounding: yuv10 rows grow in blocks of 48 pixels and 128 bytes, so 1920
  // pixels take 40 blocks (5120 bytes) and one more pixel costs a whole block (5248).
  const Case cases[] = {
      {PixelFormat::yuv8, 1920, 3840},     {PixelFormat::yuv10, 1920, 5120},
      {PixelFormat::yuv10, 1921, 5248},    {PixelFormat::bgra8, 3840, 15360},
      {PixelFormat::rgb10, 1920, 7680},    {PixelFormat::rgb12, 1920, 8640},
      {PixelFormat::unspecified, 1920, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(rowBytesFor(c.format, c.width), c.rowBytes) << c.width;
}

TEST(TestPattern, ShowsBarsAtVideoLevelsAndABoxThatMoves) {
  const TestPattern pattern(1920, 1080, PixelFormat::yuv8);
  const std::vector<std::uint8_t> first = pattern.render(0);
  ASSERT_EQ(first.size(), 3840u * 1080u);
  // 75% white at the top left: Y 180, neutral chroma.
  EXPECT_EQ(first[0], 128);
  EXPECT_EQ(first[1], 180);
  // The bottom third is a ramp from black.
  const std::size_t lastRow = 3840u * 1079u;
  EXPECT_EQ(first[lastRow + 1], 16);
  // Luma sits in the odd bytes, so offset 3839 is the luma of pixel 1919, the last in the row.
  EXPECT_EQ(first[lastRow + 3838 + 1], 235);
  // The box is full white, and moves.
  const std::size_t boxRow = 3840u * 1080u / 4 + 3840u;
  // boxRow is the start of row 271, one below a quarter of the height (1080 / 4 = 270); each pixel
  // takes two bytes, chroma first.
  const auto boxLuma = [&](const std::vector<std::uint8_t>& frame, std::int32_t x) {
    return frame[boxRow + x * 2 + 1];
  };
  EXPECT_EQ(boxLuma(first, pattern.boxLeft(0)), 235);
  EXPECT_NE(pattern.boxLeft(0), pattern.boxLeft(10));
  const std::vector<std::uint8_t> later = pattern.render(10);
  EXPECT_EQ(boxLuma(later, pattern.boxLeft(10)), 235);
  EXPECT_NE(first, later);
}

TEST(TestPattern, PacksTenBitYCbCrSixPixelsToFourWords) {
  const TestPattern pattern(1920, 1080, PixelFormat::yuv10);
  const std::vector<std::uint8_t> frame = pattern.render(0);
  const std::uint32_t word0 =
      frame[0] | (frame[1] << 8) | (frame[2] << 16) | (static_cast<std::uint32_t>(frame[3]) << 24);
  EXPECT_EQ(word0 & 0x3FF, 512u);          // Cb
  // 64 + 0.75 * 876 = 721.
  EXPECT_EQ((word0 >> 10) & 0x3FF, 721u);  // Y of 75% white
  EXPECT_EQ((word0 >> 20) & 0x3FF, 512u);  // Cr
}

TEST(TestPattern, PacksRgbWithItsOwnLevels) {
  const TestPattern bgra(1280, 720, PixelFormat::bgra8);
  const std::vector<std::uint8_t> frame = bgra.render(0);
  // Second bar (yellow): blue 0, green and red 191.
  const std::size_t yellow = (1280 / 7 + 1) * 4;
  // 1280 / 7 truncates to 182, where the first bar still reaches; pixel 183, at byte 732, lies
  // inside the second.
  EXPECT_EQ(frame[yellow + 0], 0);
  EXPECT_EQ(frame[yellow + 1], 191);
  EXPECT_EQ(frame[yellow + 2], 191);
  EXPECT_EQ(frame[yellow + 3], 255);

  const TestPattern r210(1280, 720, PixelFormat::rgb10);
  const std::vector<std::uint8_t> packed = r210.render(0);
  // This word is stored most significant byte first, unlike the yuv10 word above.
  const std::uint32_t word = (static_cast<std::uint32_t>(packed[0]) << 24) | (packed[1] << 16) |
                             (packed[2] << 8) | packed[3];
  EXPECT_EQ((word >> 20) & 0x3FF, 721u);
  EXPECT_EQ(word & 0x3FF, 721u);
}

}  // namespace
}  // namespace nrv::sim::decklink
