/*
 * Turns planar float audio into interleaved samples, reading source channels one stride apart and
 * writing them side by side.
 */
#include "audio_interleave.h"

#include <cstdint>

namespace nrv::sim {

void interleaveAudio(const NDIlib_audio_frame_v2_t* source,
                     NDIlib_audio_frame_interleaved_32f_t* target) {
  if (source == nullptr || target == nullptr) {
    return;
  }
  // The header is filled before the data checks, so a caller can pass null data first to learn how
  // much room to provide.
  target->sampleRate = source->sampleRate;
  target->channelCount = source->channelCount;
  target->samples = source->samplesPerChannel;
  target->timecode100ns = source->timecode100ns;
  if (target->data == nullptr || source->data == nullptr || source->channelCount <= 0 ||
      source->samplesPerChannel <= 0) {
    return;
  }
  const int64_t channels = source->channelCount;
  const int64_t samples = source->samplesPerChannel;
  // The stride is in bytes, the index in floats: with 2 channels and a stride of 1920 bytes (480
  // floats), sample 3 of channel 1 moves from index 483 to index 7.
  const int64_t channelStride = source->channelStrideBytes / 4;
  for (int64_t s = 0; s < samples; ++s) {
    for (int64_t c = 0; c < channels; ++c) {
      target->data[s * channels + c] = source->data[c * channelStride + s];
    }
  }
}

}  // namespace nrv::sim
