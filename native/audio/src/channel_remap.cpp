/*
 * Checks a channel map once per block, then applies it frame by frame without further checks.
 */
#include "channel_remap.h"

namespace nrv::native {

bool remapIsValid(const ChannelRemap& remap) {
  if (remap.outputChannels > 0 && remap.map == nullptr) return false;
  for (std::uint32_t i = 0; i < remap.outputChannels; ++i) {
    // With two input channels, entries 0 and 1 pass and 2 fails.
    if (remap.map[i] >= remap.inputChannels) return false;
  }
  return true;
}

std::vector<float> remapBlock(const float* samples, std::uint64_t frameCount,
                              const ChannelRemap& remap) {
  const std::uint64_t inputs = remap.inputChannels;
  const std::uint64_t outputs = remap.outputChannels;
  std::vector<float> block(frameCount * outputs);
  for (std::uint64_t f = 0; f < frameCount; ++f) {
    const float* in = samples + f * inputs;
    float* out = block.data() + f * outputs;
    // The map {1, 0} swaps stereo: input (L, R) becomes (R, L). An input may feed several outputs.
    for (std::uint64_t i = 0; i < outputs; ++i) out[i] = in[remap.map[i]];
  }
  return block;
}

}  // namespace nrv::native
