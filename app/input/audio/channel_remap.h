#pragma once
// Which input channel of a source feeds each output channel of the device, with the native
// form the audio library takes. Checked when made; owns its entry array, so the native form
// lives exactly as long as the mapping.

#include <cstdint>
#include <vector>

#include "norvantapro_audio_v2_records.h"

namespace nrv::input {

class ChannelRemap {
 public:
  // Throws std::invalid_argument: "Channel count must be greater than 0", "Channel Remapping
  // List length doesn't match output channel count." or "Invalid channel index in remapping
  // list.".
  ChannelRemap(int inputChannels, int outputChannels, std::vector<std::uint32_t> entries);

  // Output i fed by input i modulo the input count (stereo to four outputs: 0, 1, 0, 1).
  static ChannelRemap defaultFor(int inputChannels, int outputChannels);

  int inputChannels() const { return inputs_; }
  int outputChannels() const { return outputs_; }
  const std::vector<std::uint32_t>& entries() const { return entries_; }

  // Valid while this mapping lives and is not changed.
  ::ChannelRemap native() const {
    return {static_cast<std::uint32_t>(inputs_), static_cast<std::uint32_t>(outputs_),
            entries_.data()};
  }

  bool operator==(const ChannelRemap&) const = default;

 private:
  int inputs_;
  int outputs_;
  std::vector<std::uint32_t> entries_;
};

}  // namespace nrv::input
