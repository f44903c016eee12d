/*
 * Loads the audio devices, decides which one is selected and keeps that choice in the shared state
 * and the settings. Start-up goes through initializeAudioDevices, which publishes the list,
 * connects the library's log and then applies the saved or default device. Later changes enter
 * through selectAudioOutput or changeAudioDevice, which also tell the listener. dispose shuts the
 * library down first and the log relay after it.
 */
#include "input/audio/audio_output_service.h"

#include <algorithm>
#include <exception>

#include "core/concurrency/thread_names.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/log/log_text_utils.h"
#include "core/log/native_log_callbacks.h"

namespace nrv::input {
namespace {

using core::LogServices;

core::NativeLogRelayOptions audioLogRelayOptions(const std::filesystem::path& libraryFolder) {
  core::NativeLogRelayOptions options;
  options.libraryFolder = libraryFolder;
  options.libraryName = AudioBinding::kLibraryName;
  options.module = LogServices::audio;
  options.workerName = std::string(core::thread_names::audioLog);
  options.drainUtf16 = false;  // the audio library logs on its UTF-8 channel only
  return options;
}

std::string deviceLine(const core::AudioOutputDevice& device) {
  return "[" + std::to_string(device.index) + "] [" + device.hostApiName + "] " + device.name;
}

}  // namespace

AudioOutputService::AudioOutputService(core::StateHolders& holders,
                                       std::filesystem::path libraryFolder)
    : holders_(holders),
      libraryFolder_(std::move(libraryFolder)),
      logRelay_(audioLogRelayOptions(libraryFolder_)) {}

// Takes no callback, unlike dispose, and covers an owner that goes away without calling dispose.
AudioOutputService::~AudioOutputService() { logRelay_.stopNow(); }

bool AudioOutputService::initializeAudioDevices(const AudioStartupStatus& setStatus) {
  core::LogService& log = core::logService();
  setStatus("Loading audio devices...", false);
  try {
    // A repeated call, for example after a failure further down, reuses the loaded service and
    // does not publish its device list again.
    if (service_ == nullptr) {
      service_ = std::make_unique<AudioService>(libraryFolder_);
      holders_.audioDevices.update([this](core::AudioDeviceState state) {
        state.devices = service_->devices();
        state.hostApiNames = service_->hostApiNames();
        return state;
      });
    }
    log.logInfo("Enumerating audio devices...", LogServices::audio);
    service_->binding().setLogCallbacks(core::nativeLogCallbacksFor(LogServices::audio).utf8,
                                        nullptr);
    // The relay may still be running from an earlier call, so it is started only when needed.
    if (!logRelay_.isRunning()) logRelay_.start();
    if (selectFromSettings()) return true;  // the saved device: the list is not repeated
  } catch (...) {
    // Holding the exception lets the status text, the log and the crash report all describe the
    // same error. It has to be taken inside the handler.
    const std::exception_ptr error = std::current_exception();
    const core::LoggedError logged = core::LoggedError::fromException(error);
    setStatus("ERROR loading audio devices:\n" + logged.text(), true);
    log.logFatal("Failed to enumerate audio devices:", LogServices::audio, logged);
    core::crashReporter().captureException(error, "initializeAudioDevices");
    return false;
  }
  log.logSuccess("Found the following Audio Outputs:", LogServices::audio);
  log.logInfo(
      core::formatListForLog("String", holders_.audioDevices.value().devices, deviceLine, true),
      LogServices::audio);
  return true;
}

// Returns true only when the saved device was found. The other outcomes return false, which makes
// the caller log the device list; that is not a failure of start-up.
bool AudioOutputService::selectFromSettings() {
  core::LogService& log = core::logService();
  const core::AppSettings& settings = holders_.settings.value();
  if (!settings.audioDeviceName.empty()) {
    const auto saved = core::findAudioDevice(holders_.audioDevices.value(),
                                             settings.audioDeviceName, settings.audioAPIName);
    if (saved) {
      selectDevice(*saved);
      log.logSuccess("Set the audio output device to [" + saved->hostApiName + "] " + saved->name +
                         " from settings.",
                     LogServices::audio);
      return true;
    }
    log.logWarning("Couldn't find an audio device matching the name saved in the settings.",
                   LogServices::audio);
    // The default device is not tried here and the settings stay as they are, so a device that is
    // merely unplugged can be found again at a later start.
    return false;
  }
  const std::optional<core::AudioOutputDevice> fallback = service_->defaultDevice();
  if (!fallback) {
    // A machine without a sound card: the program runs without audio output.
    log.logWarning("There is no default audio output device; audio output is off.",
                   LogServices::audio);
    return false;
  }
  selectDevice(*fallback);
  // Saving the default makes the next start look for this device by name, even if the system
  // default has changed by then. The change listener is not called on this path.
  holders_.settings.setAudioDeviceNameSetting(fallback->name);
  holders_.settings.setAudioApiNameSetting(fallback->hostApiName);
  log.logInfo("Selecting the default audio device [" + fallback->hostApiName + "] " +
                  fallback->name + " as the audio output.",
              LogServices::audio);
  return false;
}

void AudioOutputService::selectDevice(const core::AudioOutputDevice& device) {
  holders_.audioDevices.update([&device](core::AudioDeviceState state) {
    state.selectedDevice = device;
    state.selectedHostApi = device.hostApiName;
    return state;
  });
}

// Takes the device by value because selectAudioOutput passes an element of the published list, and
// selectDevice updates the state that holds this list. The listener runs last, when state and
// settings already agree.
void AudioOutputService::changeAudioDevice(core::AudioOutputDevice device) {
  selectDevice(device);
  holders_.settings.setAudioDeviceNameSetting(device.name);
  holders_.settings.setAudioApiNameSetting(device.hostApiName);
  if (deviceChangeListener_) deviceChangeListener_(device.index);
}

bool AudioOutputService::selectAudioOutput(const core::AudioOutputDevice& listed) {
  const std::vector<core::AudioOutputDevice>& devices = holders_.audioDevices.value().devices;
  // Index, name and host API must all match. If index 3 now belongs to another device, an old
  // entry for 3 is refused instead of selecting the wrong output.
  const auto found = std::find_if(devices.begin(), devices.end(), [&](const auto& device) {
    return device.index == listed.index && device.name == listed.name &&
           device.hostApiName == listed.hostApiName;
  });
  if (found == devices.end()) {
    core::logService().logError(
        "Audio device with index " + std::to_string(listed.index) + " not found!",
        LogServices::audio);
    return false;
  }
  changeAudioDevice(*found);
  return true;
}

void AudioOutputService::setDeviceChangeListener(std::function<void(int)> listener) {
  deviceChangeListener_ = std::move(listener);
}

// The library is destroyed through its binding before the service that owns the binding goes. The
// relay stops last, so it is still there while the library shuts down. Without a loaded service
// the relay is stopped all the same and receives done.
void AudioOutputService::dispose(std::function<void()> done) {
  if (service_ != nullptr) {
    service_->binding().destroy();  // its result says nothing the shutdown could act on
    service_.reset();
  }
  logRelay_.stop(std::move(done));
}

}  // namespace nrv::input
