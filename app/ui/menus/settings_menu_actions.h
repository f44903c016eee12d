#pragma once
// What each control of the settings menu does. Every change replaces the settings by a copy
// with one field changed (which the settings holder publishes and saves through its
// latest-wins saver, so a dragged slider costs no pile of writes); the changes that act
// elsewhere also reach it at once: the capture workers (zebra, colour space, focus assist), the
// renderer (false colour, through its control that follows the settings), the audio output and
// the log file. Changes that alter the rendered picture announce it.
#include "input/sources/capture_messages.h"

#include "core/settings/app_settings.h"
#include "core/settings/settings_enums.h"
#include "core/state/audio_device_state.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nrv::core {
struct ColorF;
struct StateHolders;
}  // namespace nrv::core

namespace nrv::ui {

struct SettingsMenuServices {
  core::StateHolders& state;
  // Hands one control message to every capture worker that runs.
  std::function<void(const input::CaptureControl&)> sendToCaptureWorkers;
  // The chosen output device: selected, saved and passed to the playing side; false (with an
  // error line, the running device kept) when the device is no longer listed.
  std::function<bool(const core::AudioOutputDevice&)> selectAudioOutput;
  // The audio output switch's effect on the playing side.
  std::function<void(bool play)> setAudioOutput;
  // Opens the keyboard-shortcuts overview unless it is open.
  std::function<void()> openShortcutOverview;
};

inline constexpr double kZebraDefault = 0.8;
inline constexpr double kPeakingThresholdDefault = 0.4;
inline constexpr double kPeakingGainDefault = 4.0;

// "55%": a hundred times the value, truncated toward zero.
std::string zebraLabel(double threshold);
// The devices of the host API in list order; none without an API.
std::vector<core::AudioOutputDevice> devicesOfApi(const core::AudioDeviceState& state);
// The position of the selected device in devicesOfApi, or none.
std::optional<int> selectedDevicePosition(const core::AudioDeviceState& state);

class SettingsMenuActions {
 public:
  explicit SettingsMenuActions(SettingsMenuServices services);

  // False colour: the preset or the file mode, and the choice within each.
  void useFalseColorPreset();
  void useFalseColorFile();
  void applyFalseColorPreset(int index);
  void chooseColormapFile(const std::string& path);

  void setZebraThreshold(double threshold);
  void resetZebraThreshold();
  void setColorSpace(core::nrv_rocl_colorspace_e colorSpace);

  void setEdgeDetection(core::nrv_rocl_edge_detection_method_e method);
  void setPeakingThreshold(double threshold);
  void resetPeakingThreshold();
  void setPeakingGain(double gain);
  void resetPeakingGain();
  void pickPeakingColor(const core::ColorF& color);

  void setMetersShown(bool shown);
  void setAudioOutput(bool on);
  // Selects the host API whose devices the device dropdown lists (not saved).
  void selectAudioApi(const std::string& api);
  // The device at `position` of the selected API's list as the dropdown showed it.
  void selectAudioDevice(int position);

  void setLogging(bool enabled);
  void openKeyboardShortcuts();

  // A released slider or a closed colour dialog: the still is rendered again.
  void announceRenderChange();

 private:
  void updateSettings(const std::function<void(core::AppSettings&)>& change);
  void sendZebra();
  void changePeaking(std::optional<double> threshold,
                     std::optional<core::nrv_rocl_edge_detection_method_e> method,
                     std::optional<double> gain);
  void sendToWorkers(const input::CaptureControl& message);

  SettingsMenuServices services_;
};

}  // namespace nrv::ui
