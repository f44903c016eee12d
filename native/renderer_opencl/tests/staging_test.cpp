// The second way of moving pixels (frame uploaded, images read back, as on a discrete
// GPU) gives the same images as the in-place way this machine uses by default.
#include "library_copy.h"
#include "renderer_test_support.h"

#include <stdlib.h>

#include <string>

namespace nrv::renderer::testing {
namespace {

std::string stagingLog;  // written by the copy's log callback on this thread only

// The text is copied during the call, so the log does not depend on the entry after the callback
// returns.
void keepLog(RendererLogEntry entry) { stagingLog += std::string(entry.text) + "\n"; }

TEST(Staging, UploadAndReadBackGiveTheSameImagesAsInPlace) {
  requireLoaded();
  // The variable must be set while the copy loads. It is removed before the first ASSERT, which
  // would otherwise leave the test early with the variable still set for the rest of the process.
  setenv("NRV_OPENCL_ZERO_COPY", "0", 1);
  LibraryCopy staging(builtKernelText());
  staging.setCallbacks()(keepLog, nullptr);
  const nrv_rocl_result_e loaded = staging.loadProgram()(0);
  unsetenv("NRV_OPENCL_ZERO_COPY");
  ASSERT_EQ(loaded, nrv_rocl_res_ok);
  // Without this check, a copy that ignored the variable would compare the in-place way with
  // itself and still pass.
  ASSERT_NE(stagingLog.find("frames and images are copied."), std::string::npos) << stagingLog;
  const auto stagingRender = staging.renderPipeline();
  const auto stagingThumbnail = staging.function<decltype(RenderThumbnail)>("RenderThumbnail");
  const auto stagingStops = staging.function<decltype(SetFalseColorMap)>("SetFalseColorMap");

  const FalseColorStop stops[] = {{0.0f, 10, 20, 30, 255}, {60.0f, 200, 100, 0, 128}};
  // The two libraries keep their settings apart, so both need the same stops before their
  // falseColor images can be compared.
  ASSERT_EQ(SetFalseColorMap(0, stops, 2), nrv_rocl_res_ok);
  ASSERT_EQ(stagingStops(0, stops, 2), nrv_rocl_res_ok);
  // Instances outlive a single test, so an earlier one may have left this LUT on, which would
  // change only the in-place picture.
  ASSERT_EQ(ToggleLUT(0, false), nrv_rocl_res_ok);

  // The odd width leaves the last column without a partner in its 4:2:2 pair.
  const int width = 203;
  const int height = 47;
  std::vector<YccPixel> ycc;
  for (int i = 0; i < width * height; ++i) {
    ycc.push_back(
        {uint8_t(16 + i * 7 % 225), uint8_t(30 + i * 11 % 200), uint8_t(220 - i * 5 % 190)});
  }
  const auto frame = encodePacked422(nrv_rocl_pixfmt_yuyv_422, width, height, ycc);
  // The mask covers columns 20..169 and rows 5..34, well inside the frame, so masked and unmasked
  // pixels both occur.
  const RenderOptions options{.mask = {1, 20, 5, 150, 30},
                              .peaking = {1, nrv_rocl_edgedet_sobel, 255, 0, 0, 200, 0.2f, 4.0f},
                              .zebra = {1, 0.7f}};
  Images inPlace = Images::all(width, height);
  ASSERT_EQ(render(frame, width, height, nrv_rocl_pixfmt_yuyv_422, inPlace, options),
            nrv_rocl_res_ok);
  Images uploaded = Images::all(width, height);
  ASSERT_EQ(stagingRender(0, frame.data(), FrameSize{width, height}, nrv_rocl_pixfmt_yuyv_422,
                          uploaded.buffers(), 0, options.mask, options.peaking, options.zebra),
            nrv_rocl_res_ok);
  // Whole images are compared byte for byte with no tolerance. EXPECT lets the test go on, so one
  // run names every image that differs.
  EXPECT_EQ(uploaded.picture, inPlace.picture);
  EXPECT_EQ(uploaded.falseColor, inPlace.falseColor);
  EXPECT_EQ(uploaded.luma, inPlace.luma);
  EXPECT_EQ(uploaded.rgb, inPlace.rgb);
  EXPECT_EQ(uploaded.rgbParade, inPlace.rgbParade);
  EXPECT_EQ(uploaded.blackLevel, inPlace.blackLevel);
  EXPECT_EQ(uploaded.yuvParade, inPlace.yuvParade);
  EXPECT_EQ(uploaded.vectorscope, inPlace.vectorscope);
  EXPECT_EQ(uploaded.chroma, inPlace.chroma);
  EXPECT_EQ(uploaded.diamond, inPlace.diamond);

  std::vector<uint8_t> thumbnail(40 * 10 * 4, 0xAB);
  // The two fills differ so that a byte neither library writes shows up as a mismatch.
  std::vector<uint8_t> stagingThumbnailImage(40 * 10 * 4, 0xCD);
  ASSERT_EQ(RenderThumbnail(frame.data(), {width, height}, thumbnail.data(), {40, 10},
                            nrv_rocl_pixfmt_yuyv_422, 0),
            nrv_rocl_res_ok);
  ASSERT_EQ(stagingThumbnail(frame.data(), {width, height}, stagingThumbnailImage.data(), {40, 10},
                             nrv_rocl_pixfmt_yuyv_422, 0),
            nrv_rocl_res_ok);
  EXPECT_EQ(stagingThumbnailImage, thumbnail);
}

}  // namespace
}  // namespace nrv::renderer::testing
