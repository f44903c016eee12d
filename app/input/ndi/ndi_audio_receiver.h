#pragma once
// The NDI audio receiver: a worker of its own that takes the audio frames of the connected
// sender from the shared receiver, plays them on the chosen output device through the audio
// library (following the sender's channel count and rate) and reports each frame's peak per
// channel to the audio level holder. It asks the receiver only for audio, so the video worker
// keeps its frames. Made and ended on the main thread; ending it waits for its last pass.

#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/concurrency/worker_thread.h"
#include "core/state/state_holders.h"
#include "ndi_runtime.h"

namespace nrv::input {

struct NdiAudioStart {
  std::filesystem::path libraryFolder;       // the NDI runtime's
  std::filesystem::path audioLibraryFolder;  // the audio library's
  NDIlib_recv_instance_t receiver = nullptr;
  bool play = false;                      // the settings' audio output switch
  int deviceIndex = 0;                    // the selected output device's library index
  core::StateHolders* holders = nullptr;  // reached only through the main thread
};

class NdiAudioReceiver {
 public:
  explicit NdiAudioReceiver(NdiAudioStart start);
  // Ends the worker; the level holder then falls to an empty list.
  ~NdiAudioReceiver();
  NdiAudioReceiver(const NdiAudioReceiver&) = delete;
  NdiAudioReceiver& operator=(const NdiAudioReceiver&) = delete;

  void setPlaying(bool play) { control_->play.store(play); }
  // Moves playing to another listed device at the next pass.
  void changeAudioDevice(int deviceIndex) { control_->deviceChange.store(deviceIndex); }
  bool isRunning() const { return worker_ && worker_->isRunning(); }

 private:
  struct Control {
    std::atomic<bool> play{false};
    std::atomic<int> deviceChange{-1};
  };
  std::shared_ptr<Control> control_ = std::make_shared<Control>();
  core::StateHolders* holders_;
  std::unique_ptr<core::WorkerThread> worker_;
};

// The largest absolute sample of one channel of a planar frame; NaN when a sample is NaN, 0
// for a frame without samples.
double channelPeak(const NDIlib_audio_frame_v2_t& frame, int channel);

}  // namespace nrv::input
