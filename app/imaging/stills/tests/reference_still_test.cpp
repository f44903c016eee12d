#include "imaging/stills/reference_still.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/state/state_holders.h"
#include "imaging/renderer/reference_overlay_worker.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/tests/registered_textures.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"

namespace nrv::imaging {
namespace {

// A 64 x 36 still of one colour in UYVY.
StillEntry uyvyStill() {
  std::vector<std::uint8_t> bytes(64 * 36 * 2);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    bytes[i] = 90;       // U
    bytes[i + 1] = 120;  // Y0
    bytes[i + 2] = 200;  // V
    bytes[i + 3] = 120;  // Y1
  }
  return {
      ReferenceFrame{64, 36, nrv_rocl_pixfmt_uyvy_422, std::chrono::system_clock::now(),
                     std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), nullptr},
      "still.nrvstill.gz"};
}

class ReferenceStillTest : public testing::RendererAndTexturesTest {
 protected:
  // The reference picture's image once it differs from the given one.
  std::shared_ptr<const QImage> nextPicture(const std::shared_ptr<const QImage>& before) const {
    const auto* picture = textures.registry.find(texture_ids::pictureReference);
    testing::processEventsUntil(
        [&] { return picture->value().image && picture->value().image != before; });
    return picture->value().image;
  }

  QTemporaryDir config_;
  core::StateHolders state_{[this]() -> std::optional<QString> { return config_.path(); }};
  ReferenceOverlayWorker worker_{textures.channel, testing::builtLibraryFolder()};
  core::AppEvent displayChanged_ = core::AppEvent::withArgs<core::AppEventArgs>("AppEventArgs");
  ReferenceStill reference_{state_, worker_, displayChanged_};
};

TEST_F(ReferenceStillTest, AShownStillIsRenderedIntoTheReferenceSlotsAndAgainOnEveryChange) {
  const auto* picture = textures.registry.find(texture_ids::pictureReference);
  core::broadcastEvent(displayChanged_);
  EXPECT_FALSE(testing::processEventsUntil([&] { return picture->value().image != nullptr; }, 300))
      << "nothing is selected: nothing is rendered";

  reference_.showReferenceStill(uyvyStill());
  const auto first = nextPicture(nullptr);
  ASSERT_TRUE(first);
  EXPECT_EQ(picture->value().width, 64);
  EXPECT_EQ(textures.registry.find(texture_ids::picture)->value().image, nullptr)
      << "the live slot is untouched";

  core::broadcastEvent(displayChanged_);
  const auto second = nextPicture(first);
  EXPECT_NE(second, first) << "the display settings changed: rendered again";

  reference_.showReferenceStill(uyvyStill());
  EXPECT_NE(nextPicture(second), second) << "the same still chosen again is rendered again";

  reference_.clearSelectedStill();
  EXPECT_FALSE(reference_.selected().value());
}

// A 64 x 36 UYVY still, dark (Y 60) on its left half and bright (Y 200) on its right.
StillEntry halvesStill() {
  std::vector<std::uint8_t> bytes(64 * 36 * 2);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const bool right = (i / 2) % 64 >= 32;
    bytes[i] = bytes[i + 2] = 128;
    bytes[i + 1] = bytes[i + 3] = right ? 200 : 60;
  }
  return {
      ReferenceFrame{64, 36, nrv_rocl_pixfmt_uyvy_422, std::chrono::system_clock::now(),
                     std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), nullptr},
      "halves.nrvstill.gz"};
}

// The mean row of the lit pixels of a waveform image (row 0 is the top, the brightest level).
double meanLitRow(const QImage& waveform) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < waveform.height(); ++y) {
    for (int x = 0; x < waveform.width(); ++x) {
      if (qGray(waveform.pixel(x, y)) > 10) {
        sum += y;
        ++count;
      }
    }
  }
  return count > 0 ? sum / count : -1;
}

TEST_F(ReferenceStillTest, TheMaskIsScaledFromThePictureSizeAndFollowsIt) {
  const auto* waveform = textures.registry.find(texture_ids::lumaWaveformReference);
  // The mask covers the right half of a 32 x 18 picture: the right half of the still, its
  // bright part.
  state_.previewSize.set(core::SizeF{32, 18});
  state_.mask.set(core::MaskState{core::RectF{16, 0, 32, 18}, true});
  reference_.showReferenceStill(halvesStill());
  ASSERT_TRUE(testing::processEventsUntil([&] { return waveform->value().image != nullptr; }));
  const auto first = waveform->value().image;
  EXPECT_GT(meanLitRow(*first), 0);
  EXPECT_LT(meanLitRow(*first), 128) << "only the bright half is measured";

  // The picture is now the still's own size: the same rectangle is the still's second quarter,
  // in its dark half, and the still is rendered again without anything else changing.
  state_.previewSize.set(core::SizeF{64, 36});
  ASSERT_TRUE(testing::processEventsUntil(
      [&] { return waveform->value().image && waveform->value().image != first; }));
  EXPECT_GT(meanLitRow(*waveform->value().image), 128) << "only the dark quarter is measured";
}

TEST(ReferenceRenderJob, CarriesTheSettingsOfTheMoment) {
  core::AppSettings settings;
  settings.colorSpaceOverride = core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709;
  settings.peakingEnabled = true;
  settings.zebraThreshold = 0.6;
  const core::MaskState mask{core::RectF{1, 2, 3, 4}, true};
  const StillEntry still = uyvyStill();
  const ReferenceRenderJob job = referenceRenderJob(still.frame, settings, mask, true);
  EXPECT_EQ(job.frameBytes, still.frame.bytes) << "shared, not copied";
  EXPECT_EQ(job.width, 64u);
  EXPECT_EQ(job.height, 36u);
  EXPECT_EQ(job.pixelFormat, nrv_rocl_pixfmt_uyvy_422);
  EXPECT_EQ(job.colorSpace, settings.colorSpaceOverride);
  EXPECT_EQ(job.maskInPreview, mask);
  EXPECT_TRUE(job.peaking.enabled);
  EXPECT_TRUE(job.zebraEnabled);
  EXPECT_DOUBLE_EQ(job.zebraThreshold, 0.6);
}

}  // namespace
}  // namespace nrv::imaging
