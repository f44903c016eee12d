// The audio output devices the audio library lists and the one chosen for playback.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nrv::core {

struct AudioOutputDevice {
  std::string name;
  int index = 0;  // the library's device index
  std::string hostApiName;
  int outputChannelCount = 0;

  bool operator==(const AudioOutputDevice&) const = default;
};

struct AudioDeviceState {
  std::vector<AudioOutputDevice> devices;  // in the library's order
  std::vector<std::string> hostApiNames;   // distinct, non-empty, in first-seen order
  std::optional<AudioOutputDevice> selectedDevice;
  std::optional<std::string> selectedHostApi;

  bool operator==(const AudioDeviceState&) const = default;
};

// The first device whose name and host-API name both match, or none.
std::optional<AudioOutputDevice> findAudioDevice(const AudioDeviceState& state,
                                                 const std::string& name,
                                                 const std::string& hostApiName);

std::string toText(const AudioOutputDevice& device);

}  // namespace nrv::core
