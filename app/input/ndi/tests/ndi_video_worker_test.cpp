// The video receiver worker on the real runtime stand-in and the real renderer: what reaches
// the slots and the state, how it follows a stream that changes, and how it meets every way a
// capture can go wrong. The fixture checks that every lent frame went back, once.
#include <gmock/gmock.h>

#include "imaging/textures/texture_ids.h"
#include "input/ndi/ndi_enums.h"
#include "input/sources/single_frame_reply.h"
#include "ndi_video_test_support.h"

namespace nrv::input::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 75 % bars: white at the left edge, red in the sixth eighth.
constexpr uint32_t kBarWhite = 0xBFBFBF;
constexpr uint32_t kBarRed = 0xBF0000;

// Each channel within a step or two of the expected one (rounding of the YUV layouts).
bool nearRgb(std::optional<uint32_t> got, uint32_t want) {
  if (!got) return false;
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((*got >> shift) & 0xFF);
    const int b = static_cast<int>((want >> shift) & 0xFF);
    if (std::abs(a - b) > 3) return false;
  }
  return true;
}

using NdiVideoWorkerTest = NdiVideoTest;

TEST_F(NdiVideoWorkerTest, RendersEachFrameIntoTheSlotsAndTheState) {
  NdiSimSenderConfig config = smallSender();
  config.timecodeStart100ns = 1'234'567;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  ASSERT_TRUE(emitAndShow(1, 64, 36));

  // The picture and the false colour at the frame's size, the vectorscope; nothing else.
  EXPECT_EQ(slot(imaging::texture_ids::falseColor).width, 64);
  EXPECT_EQ(slot(imaging::texture_ids::vectorscope).width, 256);
  for (int unwanted : {4, 6, 8, 12, 14, 16, 18}) {
    EXPECT_EQ(slot(unwanted).image, nullptr) << "slot " << unwanted;
  }
  EXPECT_TRUE(nearRgb(slotRgb(0, 0, 0), kBarWhite));
  EXPECT_TRUE(nearRgb(slotRgb(0, 44, 0), kBarRed));

  const core::SourceStats stats = holders_.sourceStats.value();
  EXPECT_EQ(stats.frameSize, (core::SizeF{64, 36}));
  EXPECT_DOUBLE_EQ(stats.frameRate, 30000.0 / 1001.0);
  EXPECT_EQ(stats.fourCC, NDIlib_FourCC_video_type_UYVY);
  EXPECT_NEAR(stats.aspectRatio.value_or(0), 64.0 / 36.0, 1e-6);
  EXPECT_EQ(holders_.timecode.value(), core::Timecode(core::NdiTimecode{1'234'567}));
  EXPECT_EQ(holders_.frameTiming.value().frameCount, 1u);

  stopReceiving();
  EXPECT_FALSE(service_->isVideoWorkerRunning());
  EXPECT_EQ(ndisim_connection_count(kSenderName), 0) << "the receiver is disconnected";
  EXPECT_THAT(videoLines(), ElementsAre("INFO Started Video Isolate", "INFO Ended Video Isolate"));
}

TEST_F(NdiVideoWorkerTest, FollowsFormatAndSizeChangesMidStream) {
  NdiSimSenderConfig config = smallSender();
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  struct Step {
    uint32_t fourCc;
    int width;
    int height;
  };
  for (const Step& step :
       {Step{NDIlib_FourCC_video_type_UYVY, 64, 36}, Step{NDIlib_FourCC_video_type_BGRA, 32, 18},
        Step{NDIlib_FourCC_video_type_NV12, 48, 24}, Step{NDIlib_FourCC_video_type_RGBX, 80, 20},
        Step{NDIlib_FourCC_video_type_BGRX, 16, 8}, Step{NDIlib_FourCC_video_type_RGBA, 64, 36}}) {
    config = smallSender(step.fourCc, step.width, step.height);
    ASSERT_EQ(ndisim_update_sender(&config), ndisim_ok);
    ASSERT_TRUE(emitAndShow(1, step.width, step.height))
        << toText(static_cast<NdiFourCc>(step.fourCc));
    EXPECT_EQ(holders_.sourceStats.value().fourCC, step.fourCc);
    EXPECT_EQ(slot(imaging::texture_ids::falseColor).width, step.width);
    // The channels come out in their places whatever the layout.
    const int redBar = step.width * 11 / 16;
    EXPECT_TRUE(nearRgb(slotRgb(0, 0, 0), kBarWhite))
        << toText(static_cast<NdiFourCc>(step.fourCc));
    EXPECT_TRUE(nearRgb(slotRgb(0, redBar, 0), kBarRed))
        << toText(static_cast<NdiFourCc>(step.fourCc));
  }
  EXPECT_THAT(ndiErrors(), IsEmpty());
}

// Rows with padding after them, in every layout the renderer reads, give the picture the tight
// rows give. The box of the pattern moves from frame to frame, so the rows compared are those
// two tight frames around the padded one agree on.
TEST_F(NdiVideoWorkerTest, PaddedRowsShowTheSamePictureAsTightOnes) {
  NdiSimSenderConfig config = smallSender();
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  for (const uint32_t fourCc : {NDIlib_FourCC_video_type_UYVY, NDIlib_FourCC_video_type_NV12,
                                NDIlib_FourCC_video_type_BGRA, NDIlib_FourCC_video_type_RGBX}) {
    SCOPED_TRACE(toText(static_cast<NdiFourCc>(fourCc)));
    const auto pictureAfter = [&](int32_t padding) {
      NdiSimSenderConfig step = smallSender(fourCc, 64, 36);
      step.rowPaddingBytes = padding;
      EXPECT_EQ(ndisim_update_sender(&step), ndisim_ok);
      const std::shared_ptr<const QImage> before = slot(0).image;
      EXPECT_EQ(ndisim_emit_frames(kSenderName, ndisim_kind_video, 1), ndisim_ok);
      EXPECT_TRUE(waitFor([&] { return slot(0).image != before && slot(0).width == 64; }));
      return slot(0).image;
    };
    const auto tightBefore = pictureAfter(0);
    const auto padded = pictureAfter(40);
    const auto tightAfter = pictureAfter(0);
    int compared = 0;
    for (int y = 0; y < 36; ++y) {
      const auto row = [y](const QImage& image) {
        return QByteArray(reinterpret_cast<const char*>(image.constScanLine(y)), 64 * 4);
      };
      if (row(*tightBefore) != row(*tightAfter)) continue;  // the box passed here
      ++compared;
      EXPECT_EQ(row(*padded), row(*tightBefore)) << "row " << y;
    }
    EXPECT_GE(compared, 18);
  }
  EXPECT_THAT(ndiErrors(), IsEmpty());
}

struct UnreadableFormat {
  const char* what;
  uint32_t fourCc;
  const char* error;
};

void PrintTo(const UnreadableFormat& format, std::ostream* out) { *out << format.what; }

class NdiVideoUnreadableFormatTest : public NdiVideoTest,
                                     public ::testing::WithParamInterface<UnreadableFormat> {};

// A sender may send any FourCC number: one the renderer cannot read, listed or not, is refused
// with one error for each run of such frames, and the stream goes on with the next good frame.
TEST_P(NdiVideoUnreadableFormatTest, IsSaidOncePerChangeOfFormatAndTheStreamGoesOn) {
  const UnreadableFormat& c = GetParam();
  NdiSimSenderConfig config = smallSender(c.fourCc);
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  ASSERT_EQ(ndisim_emit_frames(kSenderName, ndisim_kind_video, 3), ndisim_ok);
  ASSERT_TRUE(waitFor([&] { return !ndiErrors().empty(); }));
  QTest::qWait(300);  // the other two go the same way
  EXPECT_THAT(ndiErrors(), ElementsAre(c.error));

  // A frame that can be shown, then the unreadable format again: said again.
  config = smallSender(NDIlib_FourCC_video_type_UYVY, 64, 36);
  ASSERT_EQ(ndisim_update_sender(&config), ndisim_ok);
  ASSERT_TRUE(emitAndShow(1, 64, 36));
  config = smallSender(c.fourCc);
  ASSERT_EQ(ndisim_update_sender(&config), ndisim_ok);
  ASSERT_EQ(ndisim_emit_frames(kSenderName, ndisim_kind_video, 1), ndisim_ok);
  ASSERT_TRUE(waitFor([&] { return ndiErrors().size() == 2; }));
  EXPECT_THAT(ndiErrors(), ElementsAre(c.error, c.error));
  EXPECT_EQ(holders_.sourceStats.value().fourCC, NDIlib_FourCC_video_type_UYVY)
      << "refused frames make no frame result";

  config = smallSender(NDIlib_FourCC_video_type_BGRA, 32, 18);
  ASSERT_EQ(ndisim_update_sender(&config), ndisim_ok);
  ASSERT_TRUE(emitAndShow(1, 32, 18));
  EXPECT_TRUE(service_->isVideoWorkerRunning());
  EXPECT_THAT(videoLines(),
              ElementsAre("INFO Started Video Isolate", std::string("ERROR ") + c.error,
                          std::string("ERROR ") + c.error));
}

INSTANTIATE_TEST_SUITE_P(
    ListedOrNot, NdiVideoUnreadableFormatTest,
    ::testing::Values(UnreadableFormat{"listedP216", NDIlib_FourCC_video_type_P216,
                                       "unsupported pixel format: "
                                       "NDIlib_FourCC_video_type_e.NDIlib_FourCC_video_type_P216, "
                                       "NDIlib_FourCC_video_type_e.NDIlib_FourCC_type_P216"},
                      UnreadableFormat{
                          "unlistedP010", 0x30313050u,
                          "unsupported pixel format: Unknown value for NDIlib_FourCC_video_type_e: "
                          "808530000"}),
    [](const auto& testParam) { return std::string(testParam.param.what); });

struct LyingFrame {
  const char* what;
  int32_t announcedWidth;
  int32_t announcedHeight;
  const char* error;
};

void PrintTo(const LyingFrame& frame, std::ostream* out) { *out << frame.what; }

class NdiVideoLyingFrameTest : public NdiVideoTest,
                               public ::testing::WithParamInterface<LyingFrame> {};

TEST_P(NdiVideoLyingFrameTest, IsRefusedBeforeAnythingReadsIt) {
  const LyingFrame& c = GetParam();
  NdiSimSenderConfig config = smallSender();
  config.announcedWidth = c.announcedWidth;
  config.announcedHeight = c.announcedHeight;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  ASSERT_EQ(ndisim_emit_frames(kSenderName, ndisim_kind_video, 2), ndisim_ok);
  ASSERT_TRUE(waitFor([&] { return !ndiErrors().empty(); }));
  QTest::qWait(300);  // the second goes the same way
  // The stream goes on with the next frame that tells the truth.
  config = smallSender(NDIlib_FourCC_video_type_UYVY, 32, 18);
  ASSERT_EQ(ndisim_update_sender(&config), ndisim_ok);
  ASSERT_TRUE(emitAndShow(1, 32, 18));
  EXPECT_THAT(ndiErrors(), ElementsAre(c.error));
}

INSTANTIATE_TEST_SUITE_P(
    EachImpossibleSize, NdiVideoLyingFrameTest,
    ::testing::Values(LyingFrame{"widerThanItsRows", 128, 0,
                                 "refused a frame of 128 x 36: its rows hold 128 bytes, fewer than "
                                 "the 256 its width needs"},
                      LyingFrame{"tooWide", 100000, 0,
                                 "refused a frame of 100000 x 36: each side must be 1 to 16384 "
                                 "pixels and the frame at most 1073741824 bytes"},
                      LyingFrame{"hugeWithinTheCap", 16384, 16384,
                                 "refused a frame of 16384 x 16384: its rows hold 128 bytes, fewer "
                                 "than the 32768 its width needs"},
                      LyingFrame{"negative", -64, 0,
                                 "refused a frame of -64 x 36: each side must be 1 to 16384 pixels "
                                 "and the frame at most 1073741824 bytes"}),
    [](const auto& testParam) { return std::string(testParam.param.what); });

TEST_F(NdiVideoWorkerTest, ReceiverErrorsAreSaidOnceAndOtherFrameTypesPassUnseen) {
  NdiSimSenderConfig config = smallSender();
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  for (int32_t type : {NDIlib_frame_type_error, NDIlib_frame_type_error, NDIlib_frame_type_none,
                       NDIlib_frame_type_status_change, NDIlib_frame_type_error}) {
    ASSERT_EQ(ndisim_inject_frame_type(kSenderName, ndisim_kind_video, type), ndisim_ok);
  }
  ASSERT_TRUE(emitAndShow(1, 64, 36));
  ASSERT_EQ(ndisim_inject_frame_type(kSenderName, ndisim_kind_video, NDIlib_frame_type_error),
            ndisim_ok);
  config = smallSender(NDIlib_FourCC_video_type_UYVY, 32, 18);
  ASSERT_EQ(ndisim_update_sender(&config), ndisim_ok);
  ASSERT_TRUE(emitAndShow(1, 32, 18));
  EXPECT_THAT(ndiErrors(),
              ElementsAre("The NDI receiver reported an error; waiting for the sender.",
                          "The NDI receiver reported an error; waiting for the sender."));
  EXPECT_TRUE(service_->isVideoWorkerRunning());
}

// A frame type the runtime does not list ends the worker: the runtime itself is broken.
TEST_F(NdiVideoWorkerTest, AnUnlistedFrameTypeEndsTheWorkerWithTheError) {
  NdiSimSenderConfig config = smallSender();
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  ASSERT_EQ(ndisim_inject_frame_type(kSenderName, ndisim_kind_video, 5), ndisim_ok);
  ASSERT_TRUE(waitFor([&] { return !service_->isVideoWorkerRunning(); }));
  EXPECT_THAT(videoLines(), ElementsAre("INFO Started Video Isolate",
                                        "ERROR Unknown value for NDIlib_frame_type_e: 5",
                                        "INFO Ended Video Isolate"));
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video), 0);
}

TEST_F(NdiVideoWorkerTest, PauseHoldsCapturesUntilResumeAndEndStillEnds) {
  NdiSimSenderConfig config = smallSender();
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  ASSERT_TRUE(service_->sendCaptureControl(CaptureCommand::pause));
  QTest::qWait(500);  // a capture under way ends within its timeout, then the pause holds
  ASSERT_EQ(ndisim_emit_frames(kSenderName, ndisim_kind_video, 1), ndisim_ok);
  QTest::qWait(500);
  EXPECT_EQ(slot(0).image, nullptr) << "no capture while paused";
  ASSERT_TRUE(service_->sendCaptureControl(CaptureCommand::resume));
  ASSERT_TRUE(waitFor([this] { return slot(0).width == 64; }));

  ASSERT_TRUE(service_->sendCaptureControl(CaptureCommand::pause));
  stopReceiving();
  EXPECT_EQ(ndisim_connection_count(kSenderName), 0);
  EXPECT_THAT(runtimeTrace(), ::testing::HasSubstr("recv_connect,recv_disconnect"));
}

TEST_F(NdiVideoWorkerTest, ScopeKindsAndSquareScopeFollowTheirControlMessages) {
  NdiSimSenderConfig config = smallSender();
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  ASSERT_TRUE(service_->sendCaptureControl(
      ScopeKindSet{core::ScopeTypes::luma, core::ScopeTypes::rgbParade}));
  ASSERT_TRUE(service_->sendCaptureControl(core::SquareScopeTypes::diamond));
  // Controls are taken between captures: a frame caught before them still has the old set.
  ASSERT_TRUE(waitFor([this] {
    ndisim_emit_frames(kSenderName, ndisim_kind_video, 1);
    return QTest::qWaitFor([this] { return slot(imaging::texture_ids::diamond).image != nullptr; },
                           300);
  }));
  EXPECT_EQ(slot(imaging::texture_ids::lumaWaveform).width, 580);
  EXPECT_EQ(slot(imaging::texture_ids::rgbParade).width, 580);
  EXPECT_EQ(slot(imaging::texture_ids::diamond).width, 256);
  for (int unwanted : {imaging::texture_ids::rgbWaveform, imaging::texture_ids::yuvParade,
                       imaging::texture_ids::blackLevel, imaging::texture_ids::chromaticity}) {
    EXPECT_EQ(slot(unwanted).image, nullptr) << "slot " << unwanted;
  }
}

TEST_F(NdiVideoWorkerTest, SingleFrameIsTheNextFrameUnprocessed) {
  std::optional<std::optional<CapturedFrame>> answer;
  service_->requestSingleFrame(
      [&](std::optional<CapturedFrame> frame) { answer = std::move(frame); });
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->has_value());
  EXPECT_THAT(ndiErrors(), ElementsAre("Cannot get single frame without a running source"));

  NdiSimSenderConfig config = smallSender(NDIlib_FourCC_video_type_BGRA, 32, 18);
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  // A shown frame first: the request waits a bounded time, and the renderer's first frame
  // may be slow while the OpenCL runtime compiles.
  ASSERT_TRUE(emitAndShow(1, 32, 18));
  answer.reset();
  service_->requestSingleFrame(
      [&](std::optional<CapturedFrame> frame) { answer = std::move(frame); });
  // The request is taken between captures: the first frame or the second answers it.
  ASSERT_EQ(ndisim_emit_frames(kSenderName, ndisim_kind_video, 2), ndisim_ok);
  ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
  ASSERT_TRUE(answer->has_value());
  const CapturedFrame& frame = **answer;
  EXPECT_EQ(frame.width, 32);
  EXPECT_EQ(frame.height, 18);
  EXPECT_EQ(frame.pixelFormat, nrv_rocl_pixfmt_bgra_8888);
  ASSERT_EQ(frame.bytes->size(), 32u * 18u * 4u);
  // The sender's own bytes: the first pixel is 75 % white in B, G, R, A.
  EXPECT_THAT(std::vector<uint8_t>(frame.bytes->begin(), frame.bytes->begin() + 4),
              ElementsAre(191, 191, 191, 255));
}

TEST_F(NdiVideoWorkerTest, DisposingEndsTheWorkerBeforeTheReceiverGoes) {
  NdiSimSenderConfig config = smallSender();
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  startReceiving();
  ASSERT_TRUE(emitAndShow(1, 64, 36));
  bool done = false;
  service_->shutdown([&] { done = true; });
  EXPECT_TRUE(service_->isDisposed());
  ASSERT_TRUE(waitFor([&] { return done; }));
  EXPECT_FALSE(service_->isVideoWorkerRunning());
  EXPECT_EQ(runtimeTrace(),
            "initialize,find_create2,recv_create_v3,recv_connect,recv_disconnect,find_destroy,recv_"
            "destroy,destroy");

  service_->getFrames(NdiSource::fromRecord({kSenderName, kSenderUrl}), settings());
  EXPECT_FALSE(service_->isVideoWorkerRunning());
  EXPECT_EQ(ndiErrors().back(), "NDI Service is already disposed! [getFrames]");
}

}  // namespace
}  // namespace nrv::input::testing
