// One simulated sender's description, owned by the runtime (texts copied out of the control call).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ndi_sim_control.h"

namespace nrv::sim {

struct SenderConfig {
  std::string name;
  std::optional<std::string> url;
  uint32_t fourCC = NDIlib_FourCC_video_type_UYVY;
  int32_t width = 1920;
  int32_t height = 1080;
  int32_t frameRateN = 30000;
  int32_t frameRateD = 1001;
  float aspectRatio = 0.0F;
  int64_t timecodeStart100ns = NDISIM_TIMECODE_FROM_CLOCK;
  int32_t audioSampleRate = 48000;
  int32_t audioChannels = 2;
  int32_t audioSamplesPerFrame = 1600;
  float toneFrequencyHz = 1000.0F;
  float toneAmplitude = 0.1F;
  std::optional<std::string> metadataXml;
  int32_t metadataIntervalMs = 1000;
  NdiSimClock clock = ndisim_clock_real_time;
  int32_t announcedWidth = 0;
  int32_t announcedHeight = 0;
  int32_t rowPaddingBytes = 0;

  bool hasAudio() const { return audioSampleRate > 0; }
  bool hasMetadata() const { return metadataXml.has_value(); }
  // Picture aspect ratio as the frame record announces it.
  float announcedAspectRatio() const;

  bool operator==(const SenderConfig&) const = default;
};

// The C description as a validated record; none when it breaks a rule of validateSender.
std::optional<SenderConfig> senderConfigFromControl(const NdiSimSenderConfig& config);
// The defaults of SenderConfig in the control API's form (texts null).
NdiSimSenderConfig defaultControlConfig();

// Largest frame the simulated senders may send; bigger sizes are rejected when a sender is added.
inline constexpr int32_t kMaxSimulatedDimension = 16384;
inline constexpr int64_t kMaxSimulatedFrameBytes = int64_t{1} << 30;
inline constexpr size_t kMaxMetadataBytes = size_t{1} << 20;
inline constexpr int32_t kMaxRowPaddingBytes = 65536;

}  // namespace nrv::sim
