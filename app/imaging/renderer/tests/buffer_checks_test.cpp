/*
 * Pins the byte arithmetic behind frame, output and LUT buffers, and the wording used when one
 * does not fit. The checks return an optional reason: nullopt means accepted, a text means refused
 * and says why. Most cases sit right at a limit, one byte, pixel or value to either side, so an
 * off-by-one in a size formula shows up here.
 */
#include "imaging/renderer/buffer_checks.h"

#include <gtest/gtest.h>

#include <vector>

#include "imaging/renderer/frame_layout.h"

namespace nrv::imaging {
namespace {

struct FormatCase {
  nrv_rocl_pixfmt_e format;
  std::uint32_t width;
  std::uint32_t height;
  // 64 bits wide, because the 65,536 x 65,536 case expects 2^34 bytes.
  std::uint64_t bytes;
};

TEST(FrameLayout, BytesPerFrameFollowEachFormatsLayout) {
  // The 10-bit rows are stored in whole groups of 48 pixels and 128 bytes: 1920 pixels fill 40
  // groups, or 5120 bytes, while one more pixel costs a full 41st group, or 5248 bytes a row.
  const FormatCase cases[] = {
      {nrv_rocl_pixfmt_rgba_8888, 1920, 1080, 8'294'400},
      {nrv_rocl_pixfmt_bgra_8888, 2, 3, 24},
      {nrv_rocl_pixfmt_argb_8888, 2, 3, 24},
      {nrv_rocl_pixfmt_bgrx_8888, 2, 3, 24},
      {nrv_rocl_pixfmt_bgr_888_inverse_y, 2, 3, 18},
      {nrv_rocl_pixfmt_rgb_888, 2, 3, 18},
      {nrv_rocl_pixfmt_uyvy_422, 1920, 1080, 4'147'200},
      {nrv_rocl_pixfmt_yuyv_422, 3, 3, 18},
      {nrv_rocl_pixfmt_nv12, 3, 3, 14},  // 13.5 rounded up
      {nrv_rocl_pixfmt_nv12, 1920, 1080, 3'110'400},
      {nrv_rocl_pixfmt_uyvy_10bit_422, 1920, 1080, 5'529'600},  // 40 groups a row
      {nrv_rocl_pixfmt_uyvy_10bit_422, 1921, 1080, 5'667'840},  // 41 groups a row
      // Products past 32 bits must not wrap.
      {nrv_rocl_pixfmt_rgba_8888, 65'536, 65'536, 17'179'869'184ULL},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(frameSizeForPixelFormat(c.format, c.width, c.height), c.bytes)
        << c.format << " " << c.width << "x" << c.height;
  }
  // An unknown format gives no size at all rather than 0, which a length check would accept for an
  // empty buffer.
  EXPECT_EQ(frameSizeForPixelFormat(nrv_rocl_pixfmt_none, 16, 16), std::nullopt);
  EXPECT_EQ(frameSizeForPixelFormat(static_cast<nrv_rocl_pixfmt_e>(99), 16, 16), std::nullopt);
}

TEST(BufferChecks, AFrameShorterThanItsFormatNeedsIsRefused) {
  // One byte less than 1920 x 1080 x 2.
  const std::vector<std::uint8_t> frame(4'147'199);
  const auto reason = checkFrameBuffer(frame, FrameSize{1920, 1080}, nrv_rocl_pixfmt_uyvy_422);
  ASSERT_TRUE(reason.has_value());
  EXPECT_EQ(*reason,
            "The 1920 x 1080 frame in nrv_rocl_pixfmt_e.nrv_rocl_pixfmt_uyvy_422 holds 4147199 "
            "bytes but needs 4147200.");

  const std::vector<std::uint8_t> exact(4'147'200);
  EXPECT_EQ(checkFrameBuffer(exact, FrameSize{1920, 1080}, nrv_rocl_pixfmt_uyvy_422), std::nullopt);
}

TEST(BufferChecks, FramesWithoutAFormatOrAPositiveSizeAreRefused) {
  // Exactly 4 x 4 x 4 bytes, so the RGBA refusals below come from the sides. A width of 0 needs 0
  // bytes and would pass on length alone.
  const std::vector<std::uint8_t> frame(64);
  EXPECT_TRUE(checkFrameBuffer(frame, FrameSize{4, 4}, nrv_rocl_pixfmt_none).has_value());
  EXPECT_TRUE(checkFrameBuffer(frame, FrameSize{0, 4}, nrv_rocl_pixfmt_rgba_8888).has_value());
  EXPECT_TRUE(checkFrameBuffer(frame, FrameSize{4, -4}, nrv_rocl_pixfmt_rgba_8888).has_value());
  EXPECT_EQ(*checkFrameSize(FrameSize{8193, 16}),
            "A frame of 8193 x 16 cannot be rendered: each side must be 1 to 8192.");
  EXPECT_EQ(checkFrameSize(FrameSize{8192, 8192}), std::nullopt);
}

TEST(BufferChecks, EveryWantedOutputMustHoldItsImage) {
  RenderOutputs outputs =
      RenderOutputs::allocate(8, 4, std::array{RenderOutput::picture, RenderOutput::lumaWaveform});
  EXPECT_EQ(checkOutputBuffers(outputs, FrameSize{8, 4}), std::nullopt);
  // The same picture buffer is too short for a larger frame.
  const auto reason = checkOutputBuffers(outputs, FrameSize{8, 5});
  // At 4 bytes a pixel, 8 x 4 needs 128 bytes and 8 x 5 needs 160. The assertion also guards the
  // dereference below.
  ASSERT_TRUE(reason.has_value());
  EXPECT_EQ(*reason, "The image pRGBA holds 128 bytes but needs 160.");

  // The picture still fits 8 x 4, so the refusal can come only from the waveform, now one byte
  // short.
  outputs[RenderOutput::lumaWaveform] = NativeBuffer::allocateZeroed(waveformBytes - 1);
  EXPECT_TRUE(checkOutputBuffers(outputs, FrameSize{8, 4}).has_value());
}

TEST(BufferChecks, ALutMustHoldThreeValuesPerLatticePoint) {
  // 33 x 33 x 33 is 35,937 lattice points, times three values.
  EXPECT_EQ(lutFloatCount(33), 107'811u);
  EXPECT_EQ(checkLut(107'811, 33), std::nullopt);
  ASSERT_TRUE(checkLut(107'810, 33).has_value());
  EXPECT_EQ(*checkLut(107'810, 33),
            "A LUT of size 33 needs 107811 values, the table holds 107810.");
  EXPECT_EQ(checkLut(24, 2), std::nullopt);
  // Three values are just what an edge of 1 would need, so it is the range that refuses this one.
  EXPECT_EQ(*checkLut(3, 1), "A LUT of size 1 is outside 2..256.");
  // An edge whose cube would wrap around to a small count is refused before any arithmetic.
  EXPECT_TRUE(checkLut(3, 0x80000000u).has_value());
}

}  // namespace
}  // namespace nrv::imaging
