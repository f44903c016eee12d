// Planar float audio frames to interleaved float samples (channel after channel, sample by sample).
#pragma once

#include "ndi_runtime.h"

namespace nrv::sim {

// Fills the target's header and, when its data is set, samples x channels floats. Null records
// or non-positive counts write no samples.
void interleaveAudio(const NDIlib_audio_frame_v2_t* source,
                     NDIlib_audio_frame_interleaved_32f_t* target);

}  // namespace nrv::sim
