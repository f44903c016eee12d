/*
 * Looks up an output device by its two names and prints a device as text.
 */
#include "core/state/audio_device_state.h"

#include "core/settings/record_text.h"

namespace nrv::core {

// Two host APIs may list the same device name, so both must match exactly. The result is a copy
// and stays valid when the state changes.
std::optional<AudioOutputDevice> findAudioDevice(const AudioDeviceState& state,
                                                 const std::string& name,
                                                 const std::string& hostApiName) {
  for (const auto& device : state.devices) {
    if (device.name == name && device.hostApiName == hostApiName) {
      return device;
    }
  }
  return std::nullopt;
}

std::string toText(const AudioOutputDevice& d) {
  return RecordText("AudioOutputDevice")
      .field("name", d.name)
      .field("index", d.index)
      .field("hostApiName", d.hostApiName)
      .field("outputChannelCount", d.outputChannelCount)
      .str();
}

}  // namespace nrv::core
