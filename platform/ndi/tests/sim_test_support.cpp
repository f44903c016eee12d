/*
 * Builds finders, receivers and sender configs for the tests and captures single video frames that
 * free themselves. A test fills in a config, adds the sender, connects a receiver by name and then
 * captures. A captured frame keeps the bare receiver handle, so it should be gone before its
 * receiver is destroyed.
 */
#include "sim_test_support.h"

namespace nrv::sim::testing {

FinderPtr makeFinder() {
  NDIlib_find_settings_t settings{};
  settings.showLocalSources = true;
  return FinderPtr(NDIlib_find_create2(&settings));
}

ReceiverPtr makeReceiver() {
  NDIlib_recv_settings_t settings{};
  settings.colorFormat = NDIlib_recv_color_format_UYVY_BGRA;
  settings.bandwidth = NDIlib_recv_bandwidth_highest;
  settings.receiverName = "test receiver";
  return ReceiverPtr(NDIlib_recv_create_v3(&settings));
}

ReceiverPtr connectTo(const char* name) {
  ReceiverPtr receiver = makeReceiver();
  const NDIlib_source_t source{name, nullptr};
  NDIlib_recv_connect(receiver.get(), &source);
  return receiver;
}

NdiSimSenderConfig senderConfig(const char* name, const char* url, NdiSimClock clock) {
  NdiSimSenderConfig config;
  ndisim_default_sender_config(&config);
  config.name = name;
  config.url = url;
  config.clock = clock;
  return config;
}

VideoFrame VideoFrame::captureOne(NDIlib_recv_instance_t receiver, const char* sender) {
  // Emitting comes first, since a sender on the manual clock has nothing due until then.
  EXPECT_EQ(ndisim_emit_frames(sender, ndisim_kind_video, 1), ndisim_ok);
  NDIlib_video_frame_v2_t frame{};
  EXPECT_EQ(NDIlib_recv_capture_v3(receiver, &frame, nullptr, nullptr, 1000),
            NDIlib_frame_type_video);
  return VideoFrame(receiver, frame);
}

VideoFrame::VideoFrame(VideoFrame&& other) noexcept
    : receiver_(other.receiver_), frame_(other.frame_) {
  // Without its data pointer the moved-from frame skips the free in its destructor, so the frame
  // is given back once.
  other.frame_.data = nullptr;
}

VideoFrame::~VideoFrame() {
  if (frame_.data != nullptr) {
    NDIlib_recv_free_video_v2(receiver_, &frame_);
  }
}

}  // namespace nrv::sim::testing
