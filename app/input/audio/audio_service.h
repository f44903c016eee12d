#pragma once
// One thread's way to the audio library: its own binding, the library initialised, and the
// output devices as the library listed them then. The main thread's service lists and selects;
// the thread that plays builds a service of its own.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/state/audio_device_state.h"
#include "input/audio/audio_binding.h"

namespace nrv::input {

class AudioService {
 public:
  // Opens the library, initialises it and reads its device list. On the main thread it also
  // clears the library's log callbacks and logs what it does. Throws NativeLibraryError when
  // the file cannot be opened, std::runtime_error("Failed to initialize audio service") when
  // the library does not start.
  explicit AudioService(
      const std::filesystem::path& libraryFolder = native::programLibraryFolder());

  const AudioBinding& binding() const { return binding_; }
  const std::vector<core::AudioOutputDevice>& devices() const { return list_.devices; }
  const std::vector<std::string>& hostApiNames() const { return list_.hostApiNames; }

  // The first listed device with that index.
  std::optional<core::AudioOutputDevice> deviceWithIndex(int index) const;
  // The machine's default output device, or none when it has none.
  std::optional<core::AudioOutputDevice> defaultDevice() const { return binding_.defaultDevice(); }

 private:
  AudioBinding binding_;
  AudioDeviceList list_;
};

}  // namespace nrv::input
