#pragma once
// The application's audio output on the main thread: its binding of the audio library, the
// library's log relay, the device list in the audio state holder and the chosen device, kept
// in the settings. Made by the composition root and handed to whoever needs it. Main thread
// only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/log/native_log_relay.h"
#include "core/state/state_holders.h"
#include "input/audio/audio_service.h"

namespace nrv::input {

// Shows start-up progress: the text and whether it is an error.
using AudioStartupStatus = std::function<void(const std::string& text, bool isError)>;

class AudioOutputService {
 public:
  AudioOutputService(core::StateHolders& holders,
                     std::filesystem::path libraryFolder = native::programLibraryFolder());
  ~AudioOutputService();
  AudioOutputService(const AudioOutputService&) = delete;
  AudioOutputService& operator=(const AudioOutputService&) = delete;

  // The start-up step "initialize_audio_devices": loads the library, lists the devices and
  // selects the saved one (name and host API) or else the default one, which it saves. A
  // machine without any output device is a warning and no selection, not a failure. False
  // when the library could not be loaded (shown and logged).
  bool initializeAudioDevices(const AudioStartupStatus& setStatus);

  // The user's choice of output device: selected in the holder, saved in the settings, and
  // passed to the playing side when one listens.
  // By value: a device taken from the listed state must outlive the state's replacement.
  void changeAudioDevice(core::AudioOutputDevice device);
  // The settings menu's choice of a device it listed: changed as above when the audio state
  // still lists that device (same index, name and host API); otherwise an error line, and the
  // running device stays. False then.
  bool selectAudioOutput(const core::AudioOutputDevice& listed);
  // Where a device change goes (the playing worker's control), or nothing.
  void setDeviceChangeListener(std::function<void(int deviceIndex)> listener);

  // Shutdown step "shutdown_audio": ends the library, then its log worker; `done` runs on the
  // main thread afterwards. Safe to call when start-up never loaded the library.
  void dispose(std::function<void()> done);

  // The main thread's service, once start-up has made it.
  const AudioService* service() const { return service_.get(); }
  const std::filesystem::path& libraryFolder() const { return libraryFolder_; }
  bool isLogWorkerRunning() const { return logRelay_.isRunning(); }

 private:
  void selectDevice(const core::AudioOutputDevice& device);
  // Selects the saved or the default device; true when the saved one was found.
  bool selectFromSettings();

  core::StateHolders& holders_;
  const std::filesystem::path libraryFolder_;
  std::unique_ptr<AudioService> service_;
  core::NativeLogRelay logRelay_;
  std::function<void(int)> deviceChangeListener_;
};

}  // namespace nrv::input
