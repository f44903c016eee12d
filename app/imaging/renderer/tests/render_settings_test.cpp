/*
 * Checks how settings, masks and preview geometry become the plain numbers of a render request.
 * Rectangles arrive as floating-point edges and leave as integer left, top, width and height;
 * flags become 0 or 1, and colours are brought into byte range. Live masks are already in frame
 * pixels, while reference masks are in preview pixels and must be scaled first.
 */
#include "imaging/renderer/render_settings.h"

#include "imaging/renderer/live_render_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nrv::imaging {
namespace {

// Flattens a mask to active, left, top, width, height, so one comparison covers the whole
// rectangle and a failure prints every value.
std::vector<std::int32_t> fields(const MaskRect& mask) {
  return {mask.active, mask.left, mask.top, mask.width, mask.height};
}

// The last two coordinates are the right and bottom edges, not a width and height.
core::MaskState mask(double left, double top, double right, double bottom, bool active = true) {
  return core::MaskState{core::RectF{left, top, right, bottom}, active};
}

TEST(RenderSettings, LiveMaskTakesTheIntegerPartsOfTheFrameRectangle) {
  // The width is taken before truncation: 110.5 - 10.9 = 99.6 gives 99, whereas truncating the
  // edges first would give 110 - 10 = 100.
  EXPECT_EQ(fields(liveMaskRect(mask(10.9, 20.2, 110.5, 80.99))),
            (std::vector<std::int32_t>{1, 10, 20, 99, 60}));
  EXPECT_EQ(liveMaskRect(mask(1, 2, 3, 4, false)).active, 0);
}

// The fitted still is limited by the preview's width: 3840 / 960 = 4 is larger than 2160 / 600 =
// 3.6. The mask's 200 x 100 preview pixels therefore become 800 x 400.
TEST(RenderSettings, ReferenceMaskScalesThePreviewRectangleToTheFrame) {
  // A 3840 x 2160 still in a 960 x 600 preview: scale 4; the fitted frame is 540 preview
  // pixels high and starts 30 below the preview's top, so preview y 130 is frame y 400.
  EXPECT_EQ(fields(referenceMaskRect(mask(100, 130, 300, 230), core::SizeF{960, 600}, 3840, 2160)),
            (std::vector<std::int32_t>{1, 400, 400, 800, 400}));
}

TEST(RenderSettings, InactiveReferenceMaskIsAllZeros) {
  EXPECT_EQ(fields(referenceMaskRect(mask(5, 5, 50, 50, false), core::SizeF{960, 540}, 1920, 1080)),
            (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
}

TEST(RenderSettings, MissingPreviewSizeFallsBackToTheFrameThenToFullHd) {
  EXPECT_EQ(effectivePreviewSize(core::SizeF{960, 540}, 1920, 1080), (core::SizeF{960, 540}));
  // One unusable side discards both, so the preview's 540 is not combined with the frame's width.
  EXPECT_EQ(effectivePreviewSize(core::SizeF{0, 540}, 1280, 720), (core::SizeF{1280, 720}));
  EXPECT_EQ(effectivePreviewSize(core::SizeF{-1, -1}, 0, 0), (core::SizeF{1920, 1080}));
  // Without a preview size the rectangle is taken in frame pixels, never divided by zero.
  EXPECT_EQ(fields(referenceMaskRect(mask(10, 20, 40, 60), core::SizeF{}, 1280, 720)),
            (std::vector<std::int32_t>{1, 10, 20, 30, 40}));
}

TEST(RenderSettings, PeakingColourWithoutFourEntriesIsOpaqueRed) {
  // Three entries are not completed with an alpha value; the whole colour is replaced.
  const PeakingSettings threeEntries = peakingSettings(PeakingOptions{
      .enabled = true,
      .method = core::nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_laplacian,
      .color = {10, 20, 30},
      .threshold = 0.25,
      .gain = 2.0,
  });
  EXPECT_EQ(threeEntries.enabled, 1);
  EXPECT_EQ(threeEntries.edgeDetectionMethod, nrv_rocl_edgedet_laplacian);
  EXPECT_EQ((std::vector<int>{threeEntries.r, threeEntries.g, threeEntries.b, threeEntries.a}),
            (std::vector<int>{255, 0, 0, 255}));
  EXPECT_FLOAT_EQ(threeEntries.threshold, 0.25f);
  EXPECT_FLOAT_EQ(threeEntries.gain, 2.0f);

  // With four entries the colour is kept and each is clamped to 0..255, so 300 becomes 255 and -5
  // becomes 0.
  const PeakingSettings fourEntries = peakingSettings(PeakingOptions{.color = {10, 20, 300, -5}});
  EXPECT_EQ((std::vector<int>{fourEntries.r, fourEntries.g, fourEntries.b, fourEntries.a}),
            (std::vector<int>{10, 20, 255, 0}));
}

TEST(RenderSettings, LivePeakingComesFromTheSettings) {
  core::AppSettings settings;
  settings.peakingEnabled = true;
  settings.peakingColor = {1, 2, 3, 4};
  const PeakingSettings peaking = peakingSettings(peakingOptionsFrom(settings));
  EXPECT_EQ((std::vector<int>{peaking.enabled, peaking.r, peaking.g, peaking.b, peaking.a}),
            (std::vector<int>{1, 1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(peaking.threshold, static_cast<float>(settings.peakingThreshold));
}

TEST(RenderSettings, LiveFramesRenderOnlyTheScopesOnShow) {
  using core::ScopeTypes;
  // With no scopes chosen, the picture, the false colour and the selected square scope are still
  // rendered.
  EXPECT_EQ(wantedLiveOutputs({}, core::SquareScopeTypes::chroma),
            (std::vector<RenderOutput>{RenderOutput::picture, RenderOutput::falseColor,
                                       RenderOutput::chromaticity}));
  // The result follows a fixed order, not the order of the request: the black level is asked for
  // first but comes after the waveform and the parade.
  EXPECT_EQ(wantedLiveOutputs({ScopeTypes::rgbBlackLevel, ScopeTypes::luma, ScopeTypes::yuvParade},
                              core::SquareScopeTypes::diamond),
            (std::vector<RenderOutput>{RenderOutput::picture, RenderOutput::falseColor,
                                       RenderOutput::lumaWaveform, RenderOutput::yuvParade,
                                       RenderOutput::blackLevel, RenderOutput::diamond}));
}

TEST(RenderSettings, ALiveRequestCarriesTheSettingsOfTheMoment) {
  core::AppSettings settings;
  settings.colorSpaceOverride = core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt2020;
  settings.zebraThreshold = 0.9;
  // 2 x 2 pixels at 4 bytes each.
  const std::vector<std::uint8_t> frame(16);
  const RenderRequest request = liveRenderRequest(frame, FrameSize{2, 2}, nrv_rocl_pixfmt_rgba_8888,
                                                  settings, mask(0.5, 0.5, 1.5, 2.0), true);
  EXPECT_EQ(request.colorSpace, nrv_rocl_colorspace_bt2020);
  // The height of 2.0 - 0.5 = 1.5 truncates to 1, and the corner at 0.5, 0.5 becomes 0, 0.
  EXPECT_EQ(fields(request.mask), (std::vector<std::int32_t>{1, 0, 0, 1, 1}));
  EXPECT_EQ(request.zebra.enabled, 1);
  EXPECT_FLOAT_EQ(request.zebra.threshold, 0.9f);
  EXPECT_EQ(request.frame.size(), 16u);
}

// Converting a double that is out of range or NaN to an integer is undefined in C++, so these
// values must be caught before the cast. Ordinary values are cut towards zero: -3.7 gives -3, not
// -4.
TEST(RenderSettings, TruncationSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(truncateToInt32(-3.7), -3);
  EXPECT_EQ(truncateToInt32(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(truncateToInt32(-1e12), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(truncateToInt32(std::nan("")), 0);
}

}  // namespace
}  // namespace nrv::imaging
