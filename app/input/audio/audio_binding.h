#pragma once
// The binding to the audio library bin/libnorvantapro_audio_v2.so: the log exports of the base
// and the audio exports, each looked up at its first call. Each thread that calls the library
// builds its own binding; the loader shares the loaded module.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/state/audio_device_state.h"
#include "input/audio/audio_result.h"
#include "input/audio/channel_remap.h"
#include "native/native_log_binding.h"

namespace nrv::input {

// The devices the library lists, read out of its records before they are given back.
struct AudioDeviceList {
  std::vector<core::AudioOutputDevice> devices;  // in the library's order
  std::vector<std::string> hostApiNames;         // non-empty names only
};

class AudioBinding : public native::NativeLogBinding {
 public:
  static constexpr const char* kLibraryName = "norvantapro_audio_v2";

  // Throws NativeLibraryError when the file cannot be opened.
  explicit AudioBinding(const std::filesystem::path& libraryFolder = native::programLibraryFolder())
      : native::NativeLogBinding(libraryFolder, kLibraryName) {}

  // Every result goes through parseAudioResult: an unknown code throws.
  nrv_audio_result_e initialize() const;
  nrv_audio_result_e destroy() const;
  // Empty when the library lists nothing (it logs why).
  AudioDeviceList enumerateDevices() const;
  // None when the machine has no default output device.
  std::optional<core::AudioOutputDevice> defaultDevice() const;
  nrv_audio_result_e setAudioDevice(int deviceIndex, double sampleRate, int channelCount) const;
  nrv_audio_result_e startStream() const;
  nrv_audio_result_e stopStream() const;
  // Interleaved 32-bit float frames of remap.inputChannels() samples each.
  nrv_audio_result_e queue(const float* samples, std::uint64_t frameCount,
                           const ChannelRemap& remap, double sampleRate) const;

  native::NativeExport<void()> clearLogCallbacks{library(), "clearLogCallbacks"};

 private:
  native::NativeExport<std::int32_t()> initialize_{library(), "initialize"};
  native::NativeExport<std::int32_t()> destroy_{library(), "destroy"};
  native::NativeExport<AudioOutDeviceList*()> enumerate_{library(), "enumerate_audio_out_devices"};
  native::NativeExport<void(AudioOutDeviceList*)> freeDevices_{library(), "free_audio_out_devices"};
  native::NativeExport<AudioOutDevice*()> defaultDevice_{library(), "get_default_audio_out_device"};
  native::NativeExport<void(AudioOutDevice*)> freeDevice_{library(), "free_audio_out_device"};
  native::NativeExport<std::int32_t(std::int32_t, double, std::int32_t)> setAudioDevice_{
      library(), "set_audio_device"};
  native::NativeExport<std::int32_t()> start_{library(), "start_audio_stream"};
  native::NativeExport<std::int32_t()> stop_{library(), "stop_audio_stream"};
  native::NativeExport<std::int32_t(const float*, std::uint64_t, std::int32_t, double,
                                    ::ChannelRemap)>
      queue_{library(), "add_audio_buffer_to_queue"};
};

}  // namespace nrv::input
