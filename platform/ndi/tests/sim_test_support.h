// Shared helpers of the runtime's tests: a fixture that empties the simulated network, owning
// handles for finders and receivers, and frames that are freed through the runtime.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ndi_runtime.h"
#include "ndi_sim_control.h"

namespace nrv::sim::testing {

struct FinderDeleter {
  void operator()(NDIlib_find_instance_t finder) const { NDIlib_find_destroy(finder); }
};
struct ReceiverDeleter {
  void operator()(NDIlib_recv_instance_t receiver) const { NDIlib_recv_destroy(receiver); }
};
using FinderPtr = std::unique_ptr<NDIlib_find_instance_opaque, FinderDeleter>;
using ReceiverPtr = std::unique_ptr<NDIlib_recv_instance_opaque, ReceiverDeleter>;

FinderPtr makeFinder();
ReceiverPtr makeReceiver();
// A receiver connected to the sender of that name.
ReceiverPtr connectTo(const char* name);

// The default sender with this name and url, on the manual clock unless told otherwise.
NdiSimSenderConfig senderConfig(const char* name, const char* url = "10.0.0.1:5961",
                                NdiSimClock clock = ndisim_clock_manual);

// A captured video frame, given back to the runtime when it goes.
class VideoFrame {
 public:
  // Emits one frame on the manual sender and captures it; fails the test when none arrives.
  static VideoFrame captureOne(NDIlib_recv_instance_t receiver, const char* sender);
  VideoFrame(NDIlib_recv_instance_t receiver, NDIlib_video_frame_v2_t frame)
      : receiver_(receiver), frame_(frame) {}
  VideoFrame(const VideoFrame&) = delete;
  VideoFrame& operator=(const VideoFrame&) = delete;
  VideoFrame(VideoFrame&& other) noexcept;
  ~VideoFrame();

  const NDIlib_video_frame_v2_t& operator*() const { return frame_; }
  const NDIlib_video_frame_v2_t* operator->() const { return &frame_; }

 private:
  NDIlib_recv_instance_t receiver_;
  NDIlib_video_frame_v2_t frame_;
};

class SimNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override { ndisim_reset(); }
  void TearDown() override { ndisim_reset(); }
};

}  // namespace nrv::sim::testing
