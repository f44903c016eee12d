// The settings holder: the present AppSettings, its listeners, and config.json behind it.
// Every change replaces the record, tells the listeners and saves the whole file on the
// settings worker. Main (UI) thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "core/observable/observable.h"
#include "core/settings/app_settings.h"
#include "core/settings/peaking_color.h"
#include "core/settings/peaking_update.h"
#include "core/settings/settings_json.h"
#include "core/settings/settings_saver.h"
#include "core/state/ui_state.h"

namespace nrv::core {

class SettingsService {
 public:
  using SupportDirectory = std::function<std::optional<QString>()>;

  // supportDirectory defaults to getSupportDirectory (tests pass a temporary folder).
  explicit SettingsService(SupportDirectory supportDirectory = {});
  // Waits for the last requested save.
  ~SettingsService() = default;
  SettingsService(const SettingsService&) = delete;
  SettingsService& operator=(const SettingsService&) = delete;

  const AppSettings& value() const { return holder_.value(); }
  [[nodiscard]] Subscription subscribe(Observable<AppSettings>::Listener listener) {
    return holder_.subscribe(std::move(listener));
  }

  // Copy-and-replace: change(present) returns the next record, which is published and saved.
  // Nothing happens when it equals the present one; a record holding a NaN or an infinity is
  // refused with a warning (config.json could not hold it). Returns whether it was taken.
  template <class Change>
  bool update(Change&& change) {
    return replace(std::forward<Change>(change)(value()));
  }
  bool replace(AppSettings next);

  // Start-up step: reads config.json into the holder, or creates it with the defaults.
  // Reports progress and failures in the status text and the log; false after a failure,
  // when the defaults stay in force.
  bool loadSettings(Observable<UIState>& uiState);

  // Writes the present record (on the settings worker; callers do not wait).
  void saveSettings();
  // Waits until every save requested so far has finished; false on timeout.
  bool waitForSaves(std::chrono::milliseconds timeout = std::chrono::seconds(5));

  // Replaces the given peaking fields (the others, peakingEnabled included, are kept) and saves.
  void updatePeakingSettings(std::optional<double> threshold,
                             std::optional<nrv_rocl_edge_detection_method_e> edgeDetectionMethod,
                             std::optional<RgbaBytes> color, std::optional<double> gain);
  // Stores a colour chosen by the user and passes it on to the capture workers.
  void setPeakingColor(const ColorF& color);
  void setAudioDeviceNameSetting(std::string name);
  void setAudioApiNameSetting(std::string name);
  // Stores the switch and makes the log file follow it.
  void setEnableLogging(bool enabled);

  // Where peaking changes go: set by the capture side, called with each PeakingUpdate.
  void setPeakingUpdateSender(std::function<void(const PeakingUpdate&)> sender);
  void sendPeakingUpdate(const PeakingUpdate& update);

 private:
  SupportDirectory supportDirectory_;
  Observable<AppSettings> holder_{defaultSettings()};
  std::function<void(const PeakingUpdate&)> peakingUpdateSender_;
  std::uint64_t rejectedFileGeneration_ = 0;
  SettingsKeys changedKeys_;  // changed since the last save request
  std::uint64_t lastSaveSequence_ = 0;
  SettingsSaver saver_;  // last: destroyed first, so pending saves finish while the rest lives
};

}  // namespace nrv::core
