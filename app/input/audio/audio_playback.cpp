/*
 * Keeps one output stream matched to the sound being played. Opening, a change of device and a new
 * sample rate in play() all go through reopenAudioDevice(), which stops, sets and restarts the
 * stream, while a new channel count only rebuilds the mapping. Library results land in
 * lastResult_, and failures are also reported as text. open() has to succeed before play() queues
 * anything, because without a device there is nowhere to send frames.
 */
#include "input/audio/audio_playback.h"

namespace nrv::input {

using core::LogLevel;

AudioPlayback::AudioPlayback(const AudioService& service, AudioReport report)
    : service_(service), report_(std::move(report)) {}

bool AudioPlayback::open(int deviceIndex) {
  const std::optional<core::AudioOutputDevice> device = service_.deviceWithIndex(deviceIndex);
  if (!device) {
    report_(LogLevel::error,
            "Audio device with index " + std::to_string(deviceIndex) + " not found!");
    return false;
  }
  if (!reopenAudioDevice(*device, kFirstSampleRate)) return false;
  // Built from the device's own channel count: a stereo source on eight outputs gets 0, 1, 0, 1,
  // 0, 1, 0, 1.
  mapping_ = ChannelRemap::defaultFor(kFirstInputChannels, device->outputChannelCount);
  return true;
}

// Each step depends on the one before it, so the first failure returns at once. When the device
// refuses the rate, the stream has already been stopped and is not started again here.
bool AudioPlayback::reopenAudioDevice(const core::AudioOutputDevice& device, int sampleRate) {
  const AudioBinding& library = service_.binding();
  lastResult_ = library.stopStream();
  if (lastResult_ != la_ok) {
    report_(LogLevel::error, "couldn't stop audio stream: " + audioResultMessage(lastResult_));
    return false;
  }
  report_(LogLevel::info, "reopening audio device...");
  lastResult_ = library.setAudioDevice(device.index, sampleRate, device.outputChannelCount);
  if (lastResult_ != la_ok) {
    report_(LogLevel::error, "couldn't set new audio device [" + device.hostApiName + "] " +
                                 device.name + " with sampleRate " + std::to_string(sampleRate) +
                                 ": [" + toString(lastResult_) +
                                 "]: " + audioResultMessage(lastResult_));
    return false;
  }
  lastResult_ = library.startStream();
  if (lastResult_ != la_ok) {
    report_(LogLevel::error, "couldn't start audio stream: " + audioResultMessage(lastResult_));
    return false;
  }
  report_(LogLevel::success, "audio device " + device.name + " opened with " +
                                 std::to_string(device.outputChannelCount) + " channels and " +
                                 std::to_string(sampleRate) + " Hz sampleRate");
  // Recorded only after the stream has started, so a failed attempt leaves the earlier device in
  // device_. When play() passes *device_ itself, this assigns the device to itself and changes
  // nothing.
  device_ = device;
  sampleRate_ = sampleRate;
  return true;
}

bool AudioPlayback::changeAudioDevice(int deviceIndex) {
  report_(LogLevel::info, "Changing audio device...");
  const std::optional<core::AudioOutputDevice> device = service_.deviceWithIndex(deviceIndex);
  if (!device) {
    report_(LogLevel::error,
            "Audio device with index " + std::to_string(deviceIndex) + " not found!");
    return false;
  }
  if (!reopenAudioDevice(*device, sampleRate_)) {
    report_(LogLevel::error, "Error while changing audio device!");
    return false;
  }
  // The library takes only mappings onto the device's own channel count.
  useMappingFor(mapping_.inputChannels());
  return true;
}

// Without an open device the mapping keeps its present output count. An unchanged pair of counts
// returns early and keeps the mapping as it is.
void AudioPlayback::useMappingFor(int inputChannels) {
  const int outputs = device_ ? device_->outputChannelCount : mapping_.outputChannels();
  if (mapping_.inputChannels() == inputChannels && mapping_.outputChannels() == outputs) return;
  mapping_ = ChannelRemap::defaultFor(inputChannels, outputs);
}

bool AudioPlayback::play(const float* interleaved, int frames, int channels, int sampleRate,
                         bool output) {
  // An empty block counts as success, so a source that sends one does not end playing.
  if (frames <= 0 || channels <= 0 || sampleRate <= 0) return true;  // nothing a device could play
  if (channels != mapping_.inputChannels()) {
    report_(LogLevel::info,
            "Audio channel count doesn't match the default or previous channel count. Changing "
            "channel mapping...");
    useMappingFor(channels);
  }
  if (sampleRate != sampleRate_) {
    sampleRate_ = sampleRate;
    report_(
        LogLevel::info,
        "Audio format doesn't match the default or previous format. Reopening with new format...");
    if (!device_ || !reopenAudioDevice(*device_, sampleRate)) return false;
  }
  // Checked after the format has been followed, so with output off the stream still moves to a new
  // rate and is ready when output comes back on.
  if (!output || !device_) return true;
  lastResult_ = service_.binding().queue(interleaved, static_cast<std::uint64_t>(frames), mapping_,
                                         sampleRate_);
  // A full buffer is reported as information and falls through to true; other failures end
  // playing.
  if (lastResult_ == la_buffer_overrun) {
    report_(LogLevel::info, audioResultMessage(lastResult_));
  } else if (lastResult_ != la_ok) {
    report_(LogLevel::error, "error while playing: " + audioResultMessage(lastResult_));
    return false;
  }
  return true;
}

nrv_audio_result_e AudioPlayback::stop() {
  lastResult_ = service_.binding().stopStream();
  if (lastResult_ != la_ok) {
    report_(LogLevel::error, "stopping audio stream: " + audioResultMessage(lastResult_));
  }
  return lastResult_;
}

}  // namespace nrv::input
