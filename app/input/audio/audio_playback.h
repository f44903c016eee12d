#pragma once
// The playing side of an audio source on the thread that receives it: the output device, the
// stream's sample rate and the channel mapping, each followed when the source or the user
// changes it. Reports go through `report` as log lines for the main thread. Not thread-safe:
// it belongs to the one thread that plays.

#include <functional>
#include <optional>
#include <string>

#include "core/log/log_types.h"
#include "core/state/audio_device_state.h"
#include "input/audio/audio_service.h"
#include "input/audio/channel_remap.h"

namespace nrv::input {

using AudioReport = std::function<void(core::LogLevel level, std::string text)>;

class AudioPlayback {
 public:
  static constexpr int kFirstSampleRate = 48000;
  static constexpr int kFirstInputChannels = 2;

  AudioPlayback(const AudioService& service, AudioReport report);

  // Opens the listed device of that index at 48 kHz, for a stereo source at first.
  bool open(int deviceIndex);
  // Stops the stream and opens it again on the device at that rate.
  bool reopenAudioDevice(const core::AudioOutputDevice& device, int sampleRate);
  // The user's choice of another device: the stream moves there at the present rate and the
  // mapping is rebuilt for its channel count. False when the device is gone or does not open.
  bool changeAudioDevice(int deviceIndex);
  // One block of interleaved frames. A new channel count or rate is followed first. With
  // `output` off nothing is queued. False when playing cannot go on (a full buffer is no
  // reason: those frames are dropped and the next block is tried).
  bool play(const float* interleaved, int frames, int channels, int sampleRate, bool output);
  // Stops the stream; the result is kept as the last one.
  nrv_audio_result_e stop();

  const std::optional<core::AudioOutputDevice>& device() const { return device_; }
  int sampleRate() const { return sampleRate_; }
  const ChannelRemap& mapping() const { return mapping_; }
  nrv_audio_result_e lastResult() const { return lastResult_; }

 private:
  void useMappingFor(int inputChannels);

  const AudioService& service_;
  AudioReport report_;
  std::optional<core::AudioOutputDevice> device_;
  int sampleRate_ = kFirstSampleRate;
  ChannelRemap mapping_ = ChannelRemap::defaultFor(kFirstInputChannels, kFirstInputChannels);
  nrv_audio_result_e lastResult_ = la_ok;
};

}  // namespace nrv::input
