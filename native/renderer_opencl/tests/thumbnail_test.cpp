// RenderThumbnail: box-averaged downscaling, letterboxing, same-size export equal to the
// picture, and independence from every instance's settings.
#include "renderer_test_support.h"

#include <cmath>

namespace nrv::renderer::testing {
namespace {

class Thumbnails : public ::testing::Test {
 protected:
  void SetUp() override { requireLoaded(); }
};

// Expected means are summed on the host from the source pixels, not from the encoded frame, so a
// wrong channel order also fails.
TEST_F(Thumbnails, EachPixelIsTheMeanOfItsSourceBlock) {
  // 1920 x 1080 into 160 x 90: exactly 12 x 12 source pixels each.
  const int width = 1920;
  const int height = 1080;
  std::vector<RgbaPixel> pixels(size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each channel tests the averaging differently. Red is a ramp from 0 at x = 0 to 255 at x =
      // 1919. Blue steps 0, 20 .. 220 over twelve rows, so every block must average 110; skipped
      // or unevenly weighted rows would shift it. Alpha alternates 255 and 0 by column, giving
      // 127.5.
      pixels[size_t(y) * width + x] = {uint8_t(x * 255 / 1919), uint8_t((x * 7 + y * 3) % 256),
                                       uint8_t(y % 12 * 20), uint8_t(x % 2 == 0 ? 255 : 0)};
    }
  }
  const auto frame = encodeRgbLike(nrv_rocl_pixfmt_bgra_8888, width, height, pixels);
  std::vector<uint8_t> thumbnail(160 * 90 * 4, 0xAB);
  ASSERT_EQ(RenderThumbnail(frame.data(), {width, height}, thumbnail.data(), {160, 90},
                            nrv_rocl_pixfmt_bgra_8888, 0),
            nrv_rocl_res_ok);
  // Steps of 7 and 9 sample 13 x 18 = 234 blocks spread over the image instead of summing all
  // 14400.
  for (int ty = 0; ty < 90; ty += 7) {
    for (int tx = 0; tx < 160; tx += 9) {
      double sum[4] = {};
      for (int y = ty * 12; y < ty * 12 + 12; ++y) {
        for (int x = tx * 12; x < tx * 12 + 12; ++x) {
          const RgbaPixel p = pixels[size_t(y) * width + x];
          sum[0] += p.r;
          sum[1] += p.g;
          sum[2] += p.b;
          sum[3] += p.a;
        }
      }
      const Pixel got = pixelAt(thumbnail, 160, tx, ty);
      for (int c = 0; c < 4; ++c) {
        // Rounding to a whole code moves a mean by at most 0.5. The extra 0.001 absorbs float
        // error where the mean is exactly halfway, as alpha's 127.5 is, so both 127 and 128 pass.
        EXPECT_NEAR(got[size_t(c)], sum[c] / 144.0, 0.5 + 1e-3)
            << tx << "," << ty << " channel " << c;
      }
    }
  }
}

// Height limits the fit: 90 / 480 = 0.1875, and 640 * 0.1875 = 120 columns, which leaves (160 -
// 120) / 2 = 20 on each side. Luma 235 with neutral chroma 128 is studio white, so the picture
// reads 255 and stands out from the bars, which are opaque black.
TEST_F(Thumbnails, ADifferentAspectRatioIsFittedBetweenBlackBars) {
  // 4:3 into 16:9: the picture is 120 wide, centred, with 20 black columns either side.
  const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 640, 480, {}, {235, 128, 128});
  std::vector<uint8_t> thumbnail(160 * 90 * 4, 0xAB);
  ASSERT_EQ(RenderThumbnail(frame.data(), {640, 480}, thumbnail.data(), {160, 90},
                            nrv_rocl_pixfmt_uyvy_422, 0),
            nrv_rocl_res_ok);
  for (int x = 0; x < 160; ++x) {
    const Pixel expected = (x >= 20 && x < 140) ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
    EXPECT_EQ(pixelAt(thumbnail, 160, x, 45), expected) << x;
  }
  // Within 1 % the picture is stretched to fill: 1920 x 1088 into 160 x 90.
  const auto nearly = flatFrame(nrv_rocl_pixfmt_uyvy_422, 1920, 1088, {}, {235, 128, 128});
  // 1920 / 1088 is about 0.7 % narrower than 16:9. The buffer still holds the first result with
  // its black left bar, so a white corner can only come from this call.
  ASSERT_EQ(RenderThumbnail(nearly.data(), {1920, 1088}, thumbnail.data(), {160, 90},
                            nrv_rocl_pixfmt_uyvy_422, 0),
            nrv_rocl_res_ok);
  EXPECT_EQ(pixelAt(thumbnail, 160, 0, 0), (Pixel{255, 255, 255, 255}));
}

// With equal sizes each output pixel has one source pixel and nothing is averaged, so the export
// must match the picture exactly. The picture comes from instance 1 with its LUT off, because a
// thumbnail applies no LUT.
TEST_F(Thumbnails, SameSizeExportEqualsThePictureForEveryThumbnailFormat) {
  ASSERT_EQ(ToggleLUT(1, false), nrv_rocl_res_ok);
  // Both sizes are odd, so 4:2:2 pairs, NV12 chroma blocks and v210 groups all end part-way at the
  // frame's edge.
  const int width = 61;
  const int height = 9;
  std::vector<RgbaPixel> rgb;
  std::vector<YccPixel> ycc;
  std::vector<std::array<uint16_t, 3>> ycc10;
  for (int i = 0; i < width * height; ++i) {
    // The casts wrap modulo 256 on purpose: 250 - i turns negative after i = 250 and continues
    // from 255.
    rgb.push_back({uint8_t(i * 5), uint8_t(i * 9 + 1), uint8_t(250 - i), uint8_t(i * 3)});
    ycc.push_back({uint8_t(16 + i % 220), uint8_t(40 + i * 3 % 180), uint8_t(200 - i % 170)});
    // These codes are not all multiples of 4 (i = 1 gives luma 69 = 17 * 4 + 1), so the two low
    // bits of the 10-bit layout matter as well.
    ycc10.push_back(
        {uint16_t(64 + i * 5 % 870), uint16_t(100 + i * 7 % 800), uint16_t(900 - i * 3 % 800)});
  }
  std::vector<uint8_t> nv12(frameBytes(nrv_rocl_pixfmt_nv12, width, height));
  for (size_t i = 0; i < nv12.size(); ++i) {
    // 37 is odd, so the bytes run through all 256 values before repeating, including codes outside
    // the studio range.
    nv12[i] = uint8_t(i * 37 % 256);
  }
  const std::vector<std::pair<int32_t, std::vector<uint8_t>>> frames = {
      {nrv_rocl_pixfmt_uyvy_422, encodePacked422(nrv_rocl_pixfmt_uyvy_422, width, height, ycc)},
      {nrv_rocl_pixfmt_yuyv_422, encodePacked422(nrv_rocl_pixfmt_yuyv_422, width, height, ycc)},
      {nrv_rocl_pixfmt_bgra_8888, encodeRgbLike(nrv_rocl_pixfmt_bgra_8888, width, height, rgb)},
      {nrv_rocl_pixfmt_bgrx_8888, encodeRgbLike(nrv_rocl_pixfmt_bgrx_8888, width, height, rgb)},
      {nrv_rocl_pixfmt_argb_8888, encodeRgbLike(nrv_rocl_pixfmt_argb_8888, width, height, rgb)},
      {nrv_rocl_pixfmt_bgr_888_inverse_y,
       encodeRgbLike(nrv_rocl_pixfmt_bgr_888_inverse_y, width, height, rgb)},
      {nrv_rocl_pixfmt_nv12, nv12},
      {nrv_rocl_pixfmt_uyvy_10bit_422, encodeV210(width, height, ycc10)},
      {nrv_rocl_pixfmt_rgba_8888, encodeRgbLike(nrv_rocl_pixfmt_rgba_8888, width, height, rgb)},
      {nrv_rocl_pixfmt_rgb_888, encodeRgbLike(nrv_rocl_pixfmt_rgb_888, width, height, rgb)},
  };
  for (const auto& [format, frame] : frames) {
    Images images = Images::all(width, height);
    ASSERT_EQ(render(frame, width, height, format, images, {.instance = 1}), nrv_rocl_res_ok);
    std::vector<uint8_t> exported(images.picture.size(), 0xAB);
    ASSERT_EQ(
        RenderThumbnail(frame.data(), {width, height}, exported.data(), {width, height}, format, 0),
        nrv_rocl_res_ok);
    EXPECT_EQ(exported, images.picture) << "format " << format;
  }
}

TEST_F(Thumbnails, UseNoInstanceSettings) {
  // A LUT of size 2 has 2 * 2 * 2 = 8 entries of three floats. All are (1, 0, 0), so any colour
  // passed through it would come out red.
  const std::vector<float> red = {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0,
                                  1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0};
  ASSERT_EQ(UpdateLUT(0, red.data(), 2), nrv_rocl_res_ok);
  ASSERT_EQ(ToggleLUT(0, true), nrv_rocl_res_ok);
  const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 8, 8, {10, 200, 30, 255}, {});
  std::vector<uint8_t> thumbnail(4 * 4 * 4);
  ASSERT_EQ(
      RenderThumbnail(frame.data(), {8, 8}, thumbnail.data(), {4, 4}, nrv_rocl_pixfmt_rgb_888, 0),
      nrv_rocl_res_ok);
  // The frame is flat, so averaging 2 x 2 blocks keeps its colour, and any change would have to
  // come from the LUT.
  EXPECT_EQ(pixelAt(thumbnail, 4, 3, 3), (Pixel{10, 200, 30, 255}));
  // Instance 0 is shared by the whole test program, so a LUT left on would colour pictures
  // rendered by later tests.
  ASSERT_EQ(ToggleLUT(0, false), nrv_rocl_res_ok);
}

}  // namespace
}  // namespace nrv::renderer::testing
