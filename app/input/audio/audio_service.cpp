/*
 * Opens the audio library, starts it and reads its device list once, all in the constructor, so a
 * service that exists has a started library. Later lookups search that stored list and do not ask
 * the library again.
 */
#include "input/audio/audio_service.h"

#include <stdexcept>

#include "core/concurrency/main_thread.h"
#include "core/log/log_service.h"

namespace nrv::input {
namespace {

using core::LogServices;

// Called from the initialiser list, so the line is logged before the library is opened and is
// there even if opening throws. Other threads skip the log service.
AudioBinding openBinding(const std::filesystem::path& libraryFolder) {
  if (core::isMainThread()) {
    core::logService().logInfo("AudioServiceV2: loading libnorvantapro_audio_v2.so",
                               LogServices::audio);
  }
  return AudioBinding(libraryFolder);
}

}  // namespace

AudioService::AudioService(const std::filesystem::path& libraryFolder)
    : binding_(openBinding(libraryFolder)) {
  const bool onMain = core::isMainThread();
  if (onMain) binding_.clearLogCallbacks();
  const nrv_audio_result_e result = binding_.initialize();
  if (result != la_ok) {
    if (onMain) {
      core::logService().logError("Failed to initialize audio service", LogServices::audio,
                                  core::LoggedError::other(audioResultMessage(result)));
    }
    throw std::runtime_error("Failed to initialize audio service");
  }
  // Read only after the library has started.
  list_ = binding_.enumerateDevices();
}

std::optional<core::AudioOutputDevice> AudioService::deviceWithIndex(int index) const {
  for (const core::AudioOutputDevice& device : list_.devices) {
    if (device.index == index) return device;
  }
  return std::nullopt;
}

}  // namespace nrv::input
