#pragma once
// Rearranges a block of interleaved frames into the device's channel order.

#include <cstdint>
#include <vector>

#include "norvantapro_audio_v2.h"

namespace nrv::native {

// Whether every entry of the map names an input channel of the block.
bool remapIsValid(const ChannelRemap& remap);

// The block with output channel i of each frame taken from input channel map[i]. The map must
// be valid; the result holds frameCount x outputChannels samples.
std::vector<float> remapBlock(const float* samples, std::uint64_t frameCount,
                              const ChannelRemap& remap);

}  // namespace nrv::native
