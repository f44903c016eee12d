/*
 * Keeps the present settings record in step with its listeners, config.json and the capture side.
 * The setters go through update() to replace(), which refuses bad numbers, publishes the record
 * and gathers the changed keys; saveSettings() then hands both to the saver and notes the sequence
 * number that waitForSaves() waits on. loadSettings() fills the holder without requesting a save,
 * and a failed load raises the generation number that travels with later saves.
 */
#include "core/settings/settings_service.h"

#include <utility>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_json.h"
#include "core/state/ui_state_operations.h"

namespace nrv::core {
namespace {

// A support directory that could not be found arrives as a fileSystem error, so the early return
// covers it, and the hint with the file's path is given only for refused content.
std::string loadFailureStatus(const SettingsError& error, const std::optional<QString>& directory) {
  if (error.kind == SettingsErrorKind::fileSystem) {
    return "ERROR: failed to read settings file: " + error.message;
  }
  return "ERROR reading settings file: " + error.message +
         "\nYou might need to manually fix or delete the settings file:\n" +
         settingsFileDisplayPath(directory.value_or(QString())).toStdString();
}

}  // namespace

SettingsService::SettingsService(SupportDirectory supportDirectory)
    : supportDirectory_(supportDirectory ? std::move(supportDirectory)
                                         : SupportDirectory(getSupportDirectory)) {}

bool SettingsService::replace(AppSettings next) {
  // Both checks come before anything is touched, so a refused record leaves the holder, the
  // gathered keys and the file alone.
  if (const auto field = firstNonFiniteField(next)) {
    logService().logWarning("Ignored a settings change: " + *field + " is not a finite number");
    return false;
  }
  if (const auto field = firstOutOfRangeField(next)) {
    logService().logWarning("Ignored a settings change: " + *field);
    return false;
  }
  // Compared before set(): after it, value() is already the new record and next has been moved
  // from.
  SettingsKeys changed = changedSettingsKeys(value(), next);
  if (!holder_.set(std::move(next))) {
    return false;
  }
  // Merged, not assigned: when saveSettings() finds no directory the keys stay here and go with
  // the next save that does.
  changedKeys_.merge(changed);
  saveSettings();
  return true;
}

bool SettingsService::loadSettings(Observable<UIState>& uiState) {
  setStatus(uiState, "Loading settings...");
  logService().logInfo("Loading settings...");

  const std::optional<QString> directory = supportDirectory_();
  const SettingsFileRead read =
      directory ? readOrCreateSettingsFile(settingsFilePath(*directory), value())
                : SettingsFileRead(
                      SettingsError{SettingsErrorKind::fileSystem, supportDirectoryMissingMessage});

  if (const auto* error = std::get_if<SettingsError>(&read)) {
    // The file stays as it is; the first save copies it aside before writing over it.
    ++rejectedFileGeneration_;
    setStatus(uiState, loadFailureStatus(*error, directory), true);
    const LoggedError logged = LoggedError::other(error->message);
    logService().logFatal("Failed to read settings File.", LogServices::main, logged);
    crashReporter().captureError(logged, "loadSettings");
    return false;
  }
  // The third outcome, a file just created, was written from value(), so the holder needs no
  // change.
  if (const auto* loaded = std::get_if<AppSettings>(&read)) {
    holder_.set(*loaded);
  }
  logService().logSuccess("Loaded settings.");
  return true;
}

void SettingsService::saveSettings() {
  // Set ahead of the directory check, so the crash context holds the new record even when it
  // cannot be saved.
  crashReporter().setContext("settings", settingsToJson(value()));
  const std::optional<QString> directory = supportDirectory_();
  if (!directory) {
    logService().logError(std::string("Failed to save settings: ") +
                          supportDirectoryMissingMessage);
    return;
  }
  lastSaveSequence_ = saver_.save(value(), settingsFilePath(*directory), rejectedFileGeneration_,
                                  std::exchange(changedKeys_, {}));
}

bool SettingsService::waitForSaves(std::chrono::milliseconds timeout) {
  // 0 stands for no save requested yet, as the saver counts from 1. True means finished; the
  // outcome may still hold an error.
  return lastSaveSequence_ == 0 || saver_.waitFor(lastSaveSequence_, timeout).has_value();
}

void SettingsService::updatePeakingSettings(
    std::optional<double> threshold,
    std::optional<nrv_rocl_edge_detection_method_e> edgeDetectionMethod,
    std::optional<RgbaBytes> color, std::optional<double> gain) {
  update([&](AppSettings settings) {
    settings.peakingThreshold = threshold.value_or(settings.peakingThreshold);
    settings.edgeDetectionMethod = edgeDetectionMethod.value_or(settings.edgeDetectionMethod);
    settings.peakingColor = color.value_or(settings.peakingColor);
    settings.peakingGain = gain.value_or(settings.peakingGain);
    return settings;
  });
}

void SettingsService::setPeakingColor(const ColorF& color) {
  // The record keeps rounded bytes while the sender gets the colour unrounded, and it is told even
  // when the record did not change: red 0.5 and 0.501 both store 128.
  updatePeakingSettings(std::nullopt, std::nullopt, rgbaBytesFromColor(color), std::nullopt);
  PeakingUpdate update;
  update.color = color;
  sendPeakingUpdate(update);
}

void SettingsService::setAudioDeviceNameSetting(std::string name) {
  update([&](AppSettings settings) {
    settings.audioDeviceName = std::move(name);
    return settings;
  });
}

void SettingsService::setAudioApiNameSetting(std::string name) {
  update([&](AppSettings settings) {
    settings.audioAPIName = std::move(name);
    return settings;
  });
}

void SettingsService::setEnableLogging(bool enabled) {
  update([&](AppSettings settings) {
    settings.enableLogging = enabled;
    return settings;
  });
  logService().setFileLogging(enabled);
}

void SettingsService::setPeakingUpdateSender(std::function<void(const PeakingUpdate&)> sender) {
  peakingUpdateSender_ = std::move(sender);
}

void SettingsService::sendPeakingUpdate(const PeakingUpdate& update) {
  if (peakingUpdateSender_) {
    peakingUpdateSender_(update);
  }
}

}  // namespace nrv::core
