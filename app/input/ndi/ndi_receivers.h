#pragma once
// The NDI receivers that run beside the video worker while an NDI source is open: the audio
// receiver (only while an output device is chosen) and the metadata receiver. They start and
// stop together, through this one path: each is a hosted worker ("NRV NDI audio", "NRV NDI
// meta") whose reports reach the state holders on the UI thread: the peaks go to the audio
// levels (empty once the audio receiver ends), each metadata text to the metadata holder (kept
// after the receiver ends). UI thread only.

#include <filesystem>
#include <functional>
#include <optional>

#include "core/observable/observable.h"
#include "core/state/state_holders.h"
#include "input/ndi/ndi_audio_receiver.h"
#include "input/ndi/ndi_metadata_receiver.h"
#include "input/ndi/ndi_receiver_messages.h"
#include "input/sources/receiver_worker_host.h"

namespace nrv::input {

struct NdiReceiversStart {
  std::filesystem::path libraryFolder;       // the NDI runtime's
  std::filesystem::path audioLibraryFolder;  // the audio library's
  NDIlib_recv_instance_t receiver = nullptr;
  std::optional<int> audioDeviceIndex;  // none: no output device chosen, no audio receiver
};

class NdiReceivers {
 public:
  // The play flag follows the settings' audio output switch.
  explicit NdiReceivers(core::StateHolders& holders);
  ~NdiReceivers() = default;
  NdiReceivers(const NdiReceivers&) = delete;
  NdiReceivers& operator=(const NdiReceivers&) = delete;

  // Starts both for the connected receiver; running ones are stopped at once first.
  void start(const NdiReceiversStart& start);
  // The orderly stop of both; done runs once both have ended.
  void stop(std::function<void()> done);
  // Ends both now (their waits are bounded).
  void stopNow();

  bool isAudioRunning() const { return audio_.isRunning(); }
  bool isMetadataRunning() const { return metadata_.isRunning(); }
  // The audio output switch (it also follows the settings): the audio plays or falls silent.
  void setPlaying(bool play);
  // Moves the open source's audio to another listed output device (the user's choice).
  void changeAudioDevice(int deviceIndex);

 private:
  core::StateHolders& holders_;
  ReceiverWorkerHost<NdiAudioControl, NdiAudioLevels> audio_;
  ReceiverWorkerHost<NdiMetadataControl, NdiMetadataFrame> metadata_;
  bool play_;  // the settings' audio output switch, as last sent
  core::Subscription playFlag_;
};

}  // namespace nrv::input
