#pragma once
// The NDI audio receiver's body: on a worker of its own it takes the audio frames of the
// connected sender from the shared receiver, plays them on the chosen output device through the
// audio library (following the sender's channel count and rate) and reports each frame's peak
// per channel. It asks the receiver only for audio, so the video worker keeps its frames.

#include <filesystem>

#include "input/ndi/ndi_receiver_messages.h"
#include "ndi_runtime.h"

namespace nrv::input {

struct NdiAudioStart {
  std::filesystem::path libraryFolder;       // the NDI runtime's
  std::filesystem::path audioLibraryFolder;  // the audio library's
  NDIlib_recv_instance_t receiver = nullptr;
  bool play = false;    // the settings' audio output switch
  int deviceIndex = 0;  // the selected output device's library index
};

// Runs until the port says to end, the device cannot be opened or playing cannot go on; the
// stream is stopped however it leaves.
void ndiAudioReceiveLoop(NdiAudioPort& port, const NdiAudioStart& start);

// The largest absolute sample of one channel of a planar frame; NaN when a sample is NaN, 0
// for a frame without samples.
double channelPeak(const NDIlib_audio_frame_v2_t& frame, int channel);

}  // namespace nrv::input
