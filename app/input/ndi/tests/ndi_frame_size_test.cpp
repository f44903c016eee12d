/*
 * Checks the byte size computed for a video frame from its layout, width and height, and that
 * implausible input yields nullopt instead of a number. The last test takes its dimensions from a
 * frame captured through the runtime, so the raw FourCC, xres and yres go through the parser and
 * the size check together. It resets the simulation before and after, because that state outlives
 * a single test.
 */
#include "input/ndi/ndi_frame_size.h"

#include <gtest/gtest.h>

#include "input/ndi/ndi_library.h"
#include "ndi_sim_control.h"

namespace nrv::input {
namespace {

TEST(NdiFrameSizeTest, EveryLayoutHasItsTightSize) {
  struct Case {
    NdiFourCc fourCc;
    int32_t width;
    int32_t height;
    int64_t bytes;
  };
  // UYVY takes 2 bytes a pixel: 1920 * 1080 * 2 = 4'147'200. NV12 takes 1.5, and an odd size
  // rounds up: 3 * 3 * 1.5 = 13.5 gives 14.
  const Case cases[] = {
      {NdiFourCc::uyvy, 1920, 1080, 4'147'200},
      {NdiFourCc::bgra, 1920, 1080, 8'294'400},
      {NdiFourCc::bgrx, 3840, 2160, 33'177'600},
      {NdiFourCc::rgba, 2, 2, 16},
      {NdiFourCc::rgbx, 2, 2, 16},
      {NdiFourCc::nv12, 1920, 1080, 3'110'400},
      {NdiFourCc::nv12, 3, 3, 14},
      {NdiFourCc::i420, 4, 2, 12},
      {NdiFourCc::yv12, 4, 2, 12},
      {NdiFourCc::uyva, 4, 2, 24},
      {NdiFourCc::p216, 4, 2, 32},
      {NdiFourCc::pa16, 4, 2, 48},
      {NdiFourCc::uyvy, 16384, 16384, 536'870'912},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ndiFrameBytes(c.fourCc, c.width, c.height), c.bytes)
        << toText(c.fourCc) << " " << c.width << "x" << c.height;
  }
}

TEST(NdiFrameSizeTest, ImplausibleSizesAreRefused) {
  EXPECT_EQ(ndiFrameBytes(NdiFourCc::uyvy, 0, 1080), std::nullopt);
  EXPECT_EQ(ndiFrameBytes(NdiFourCc::uyvy, 1920, -1080), std::nullopt);
  EXPECT_EQ(ndiFrameBytes(NdiFourCc::uyvy, 16385, 2), std::nullopt);
  // The product 2 * (2^31 - 1)^2 still just fits in int64_t, but not in 32 bits; the limit on the
  // sides has to refuse it.
  EXPECT_EQ(ndiFrameBytes(NdiFourCc::uyvy, 2147483647, 2147483647), std::nullopt);
  // Sides of 16384 pass for UYVY above; here 16384 * 16384 * 6 = 1'610'612'736 bytes is refused
  // for the total alone.
  EXPECT_EQ(ndiFrameBytes(NdiFourCc::pa16, 16384, 16384), std::nullopt)
      << "1.5 GiB is above the cap";
  EXPECT_EQ(ndiFrameBytes(NdiFourCc::max, 16, 16), std::nullopt);
}

TEST(NdiFrameSizeTest, SizeAnnouncedByALyingSenderIsRefused) {
  ndisim_reset();
  NdiSimSenderConfig config;
  ndisim_default_sender_config(&config);
  config.name = "LIAR";
  config.clock = ndisim_clock_manual;
  config.announcedWidth = 100000;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);

  NdiLibrary library(NRV_NDI_RUNTIME_FOLDER);
  NDIlib_recv_settings_t settings{};
  NDIlib_recv_instance_t receiver = library.recvCreateV3(&settings);
  const NDIlib_source_t liar{"LIAR", nullptr};
  library.recvConnect(receiver, &liar);
  ASSERT_EQ(ndisim_emit_frames("LIAR", ndisim_kind_video, 1), ndisim_ok);
  NDIlib_video_frame_v2_t frame{};
  ASSERT_EQ(parseNdiFrameType(library.recvCaptureV3(receiver, &frame, nullptr, nullptr, 1000)),
            NdiFrameType::video);
  EXPECT_EQ(ndiFrameBytes(parseNdiFourCc(frame.fourCC), frame.xres, frame.yres), std::nullopt);
  // The frame goes back through the receiver that captured it, so this has to come before
  // recvDestroy.
  library.recvFreeVideoV2(receiver, &frame);
  library.recvDestroy(receiver);
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video), 0);
  ndisim_reset();
}

}  // namespace
}  // namespace nrv::input
