// One receiver of the runtime: the sender it is connected to and, per kind of frame, where its
// stream stands (next frame due, frames made, manual credits, injected frame types). Video, audio
// and metadata may be captured from three threads at once; each kind keeps its own stream.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "ndi_runtime.h"
#include "sim_network.h"

namespace nrv::sim {

struct CaptureRequest {
  NDIlib_video_frame_v2_t* video = nullptr;
  NDIlib_audio_frame_v2_t* audio = nullptr;
  NDIlib_metadata_frame_t* metadata = nullptr;
};

class SimReceiver {
 public:
  explicit SimReceiver(SimNetwork& network) : network_(network) {}

  // Copies the source's texts; null disconnects.
  void connect(const NDIlib_source_t* source);
  // Waits up to timeoutMs for a frame of a requested kind; returns the frame type as a number.
  int32_t capture(const CaptureRequest& request, uint32_t timeoutMs);
  void release(NdiSimFrameKind kind, const void* data);

  // Called with the network lock held.
  bool isConnectedToLocked(const SenderConfig& sender) const;
  void addCreditsLocked(NdiSimFrameKind kind, int32_t count);
  void injectLocked(NdiSimFrameKind kind, int32_t frameType);

 private:
  struct Stream {
    SimNetwork::Clock::time_point nextDue{};
    int64_t framesMade = 0;
    int64_t credits = 0;
    std::deque<int32_t> injected;
  };
  // A frame to make outside the lock.
  struct Pending {
    NdiSimFrameKind kind;
    std::shared_ptr<const SenderConfig> sender;
    int64_t index;
    int64_t timecodeOrigin100ns;
  };

  std::optional<Pending> takeDueFrameLocked(const CaptureRequest& request,
                                            SimNetwork::Clock::time_point now,
                                            SimNetwork::Clock::time_point& wake);
  int32_t deliver(const Pending& pending, const CaptureRequest& request);

  SimNetwork& network_;
  // Guarded by the network lock.
  bool connected_ = false;
  std::optional<std::string> wantedName_;
  std::optional<std::string> wantedUrl_;
  int64_t connectedAt100ns_ = 0;
  std::array<Stream, 3> streams_{};
};

}  // namespace nrv::sim
