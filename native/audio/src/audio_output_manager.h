#pragma once
// The library's one manager: PortAudio's lifetime, the selected device, the output stream and
// the ring buffer it plays from. Its operations are called by one thread at a time; only the
// stream callback runs on PortAudio's audio thread.

#include <portaudio.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "audio_ring_buffer.h"
#include "norvantapro_audio_v2.h"

namespace nrv::native {

class AudioOutputManager {
 public:
  enum class State : std::int32_t { fresh = 0, initialized = 1, terminated = 2, failed = 3 };

  static AudioOutputManager& instance();
  ~AudioOutputManager();

  nrv_audio_result_e initialize();
  nrv_audio_result_e destroy();
  AudioOutDeviceList* enumerateDevices();
  AudioOutDevice* defaultDevice();

  nrv_audio_result_e selectAudioDevice(std::int32_t deviceIndex, double sampleRate,
                                       std::int32_t channelCount);
  nrv_audio_result_e startAudioStream();
  nrv_audio_result_e stopAudioStream();
  nrv_audio_result_e writeAudioBuffer(const float* samples, std::uint64_t frameCount,
                                      std::int32_t sampleFormat, double sampleRate,
                                      const ChannelRemap& remap);

 private:
  AudioOutputManager();
  bool initialized() const { return state_.load() == State::initialized; }
  bool refuseUnlessInitialized() const;

  static int streamCallback(const void* input, void* output, unsigned long frameCount,
                            const PaStreamCallbackTimeInfo* timeInfo,
                            PaStreamCallbackFlags statusFlags, void* userData);

  std::atomic<State> state_{State::fresh};
  PaStream* stream_ = nullptr;
  std::optional<std::int32_t> deviceIndex_;
  std::optional<double> sampleRate_;
  std::optional<std::int32_t> channelCount_;
  std::unique_ptr<AudioRingBuffer> ringBuffer_;
  // The callback's view of the buffer; replaced only while no stream is open.
  std::atomic<AudioRingBuffer*> playing_{nullptr};
};

}  // namespace nrv::native
