// Makes the frames of a simulated sender: the picture, a sine tone and the XML metadata, each
// with its timecode. The buffers are handed back to the caller, who keeps them in the FrameStore.
#pragma once

#include <cstdint>
#include <memory>

#include "ndi_runtime.h"
#include "sender_config.h"

namespace nrv::sim {

// Where a frame stands in its stream: its index since the connection and the timecode of index 0.
struct StreamPoint {
  int64_t index = 0;
  int64_t timecodeOrigin100ns = 0;
};

int64_t wallClockNow100ns();

// Time from one frame of the kind to the next, in nanoseconds.
int64_t videoFramePeriodNs(const SenderConfig& sender);
int64_t audioFramePeriodNs(const SenderConfig& sender);
int64_t metadataPeriodNs(const SenderConfig& sender);

std::unique_ptr<uint8_t[]> makeVideoFrame(const SenderConfig& sender, StreamPoint point,
                                          NDIlib_video_frame_v2_t& record);
std::unique_ptr<uint8_t[]> makeAudioFrame(const SenderConfig& sender, StreamPoint point,
                                          NDIlib_audio_frame_v2_t& record);
std::unique_ptr<uint8_t[]> makeMetadataFrame(const SenderConfig& sender, StreamPoint point,
                                             NDIlib_metadata_frame_t& record);

}  // namespace nrv::sim
