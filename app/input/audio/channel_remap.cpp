/*
 * Builds channel mappings and rejects any that would point outside the source's channels or miss
 * an output. The default mapping goes through the same checking constructor.
 */
#include "input/audio/channel_remap.h"

#include <stdexcept>

namespace nrv::input {

ChannelRemap::ChannelRemap(int inputChannels, int outputChannels,
                           std::vector<std::uint32_t> entries)
    : inputs_(inputChannels), outputs_(outputChannels), entries_(std::move(entries)) {
  // The counts are checked first, which keeps the casts to unsigned types below from turning a
  // negative count into a huge one.
  if (inputs_ < 1 || outputs_ < 1)
    throw std::invalid_argument("Channel count must be greater than 0");
  if (entries_.size() != static_cast<std::size_t>(outputs_)) {
    throw std::invalid_argument(
        "Channel Remapping List length doesn't match output channel count.");
  }
  for (std::uint32_t entry : entries_) {
    if (entry >= static_cast<std::uint32_t>(inputs_)) {
      throw std::invalid_argument("Invalid channel index in remapping list.");
    }
  }
}

ChannelRemap ChannelRemap::defaultFor(int inputChannels, int outputChannels) {
  std::vector<std::uint32_t> entries;
  // Bad counts skip the loop, avoiding a modulo by zero, and the constructor then throws for them.
  if (inputChannels >= 1 && outputChannels >= 1) {
    for (int i = 0; i < outputChannels; ++i)
      entries.push_back(static_cast<std::uint32_t>(i % inputChannels));
  }
  return ChannelRemap(inputChannels, outputChannels, std::move(entries));
}

}  // namespace nrv::input
