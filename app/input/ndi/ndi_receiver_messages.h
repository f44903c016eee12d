// The messages between the UI thread and the NDI receivers that run beside the video worker:
// the audio receiver (control: output on or off, another device; reports: the peaks of each
// frame) and the metadata receiver (no control but the stop; reports: each metadata text).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "input/sources/receiver_worker_host.h"

namespace nrv::input {

// The settings' audio output switch: with it off, frames are still read and measured.
struct NdiAudioPlay {
  bool play = false;
  bool operator==(const NdiAudioPlay&) const = default;
};
// The user chose another output device (its index in the audio library's list).
struct NdiAudioDeviceChange {
  int deviceIndex = 0;
  bool operator==(const NdiAudioDeviceChange&) const = default;
};
using NdiAudioControl = std::variant<NdiAudioPlay, NdiAudioDeviceChange>;

// The peak of each channel of one audio frame, linear, in channel order.
struct NdiAudioLevels {
  std::vector<double> peaks;
  bool operator==(const NdiAudioLevels&) const = default;
};

// The metadata receiver is only ever asked to stop.
struct NdiMetadataControl {
  bool operator==(const NdiMetadataControl&) const = default;
};
// One metadata text of the sender, with the sender's timestamp.
struct NdiMetadataFrame {
  std::string text;
  std::int64_t timecode100ns = 0;
  bool operator==(const NdiMetadataFrame&) const = default;
};

using NdiAudioPort = ReceiverPort<NdiAudioControl, NdiAudioLevels>;
using NdiMetadataPort = ReceiverPort<NdiMetadataControl, NdiMetadataFrame>;

}  // namespace nrv::input
