#include "ui/menus/settings_menu_actions.h"

#include "core/events/event_bus.h"
#include "core/log/log_service.h"
#include "core/settings/peaking_color.h"
#include "core/state/state_holders.h"

#include <algorithm>
#include <cmath>

namespace nrv::ui {

// The slider's steps of 0.05 are not exact in binary (0.29 * 100 is 28.999...), so the
// percentage is rounded to a millionth before it is truncated; below 0 the label stays at 0%.
std::string zebraLabel(double threshold) {
  const double percent = std::round(100.0 * threshold * 1e6) / 1e6;
  return std::to_string(std::max(0, static_cast<int>(std::trunc(percent)))) + "%";
}

std::vector<core::AudioOutputDevice> devicesOfApi(const core::AudioDeviceState& state) {
  std::vector<core::AudioOutputDevice> devices;
  if (!state.selectedHostApi) return devices;
  for (const core::AudioOutputDevice& device : state.devices) {
    if (device.hostApiName == *state.selectedHostApi) devices.push_back(device);
  }
  return devices;
}

std::optional<int> selectedDevicePosition(const core::AudioDeviceState& state) {
  if (!state.selectedDevice) return std::nullopt;
  const std::vector<core::AudioOutputDevice> devices = devicesOfApi(state);
  for (std::size_t i = 0; i < devices.size(); ++i) {
    if (devices[i].index == state.selectedDevice->index) return static_cast<int>(i);
  }
  return std::nullopt;
}

SettingsMenuActions::SettingsMenuActions(SettingsMenuServices services)
    : services_(std::move(services)) {}

void SettingsMenuActions::updateSettings(const std::function<void(core::AppSettings&)>& change) {
  services_.state.settings.update([&change](core::AppSettings next) {
    change(next);
    return next;
  });
}

void SettingsMenuActions::announceRenderChange() {
  core::broadcastEvent(services_.state.displaySettingsChanged);
}

void SettingsMenuActions::sendToWorkers(const input::CaptureControl& message) {
  if (services_.sendToCaptureWorkers) services_.sendToCaptureWorkers(message);
}

// The false-colour control follows these settings and uploads the map they choose.
void SettingsMenuActions::useFalseColorPreset() {
  updateSettings([](core::AppSettings& s) { s.falseColorFromPreset = true; });
  applyFalseColorPreset(services_.state.settings.value().falseColorPresetIndex);
}

void SettingsMenuActions::useFalseColorFile() {
  updateSettings([](core::AppSettings& s) { s.falseColorFromPreset = false; });
  announceRenderChange();
}

void SettingsMenuActions::applyFalseColorPreset(int index) {
  updateSettings([index](core::AppSettings& s) { s.falseColorPresetIndex = std::max(0, index); });
  announceRenderChange();
}

void SettingsMenuActions::chooseColormapFile(const std::string& path) {
  updateSettings([&path](core::AppSettings& s) { s.falseColorMapPath = path; });
  announceRenderChange();
}

void SettingsMenuActions::sendZebra() {
  sendToWorkers(input::ZebraChange{services_.state.viewOptions.value().zebra,
                                   services_.state.settings.value().zebraThreshold});
}

void SettingsMenuActions::setZebraThreshold(double threshold) {
  updateSettings([threshold](core::AppSettings& s) { s.zebraThreshold = threshold; });
  sendZebra();
}

void SettingsMenuActions::resetZebraThreshold() {
  setZebraThreshold(kZebraDefault);
  announceRenderChange();
}

void SettingsMenuActions::setColorSpace(core::nrv_rocl_colorspace_e colorSpace) {
  updateSettings([colorSpace](core::AppSettings& s) { s.colorSpaceOverride = colorSpace; });
  sendToWorkers(colorSpace);
  announceRenderChange();
}

// Stores the given focus-assist values and hands what was stored to the capture workers.
void SettingsMenuActions::changePeaking(
    std::optional<double> threshold, std::optional<core::nrv_rocl_edge_detection_method_e> method,
    std::optional<double> gain) {
  core::SettingsService& settings = services_.state.settings;
  settings.updatePeakingSettings(threshold, method, std::nullopt, gain);
  core::PeakingUpdate update;
  if (threshold) update.threshold = settings.value().peakingThreshold;
  if (method) update.edgeDetectionMethod = settings.value().edgeDetectionMethod;
  if (gain) update.gain = settings.value().peakingGain;
  settings.sendPeakingUpdate(update);
}

void SettingsMenuActions::setEdgeDetection(core::nrv_rocl_edge_detection_method_e method) {
  changePeaking(std::nullopt, method, std::nullopt);
  announceRenderChange();
}

void SettingsMenuActions::setPeakingThreshold(double threshold) {
  changePeaking(threshold, std::nullopt, std::nullopt);
}

void SettingsMenuActions::resetPeakingThreshold() {
  setPeakingThreshold(kPeakingThresholdDefault);
  announceRenderChange();
}

void SettingsMenuActions::setPeakingGain(double gain) {
  changePeaking(std::nullopt, std::nullopt, gain);
}

void SettingsMenuActions::resetPeakingGain() {
  setPeakingGain(kPeakingGainDefault);
  announceRenderChange();
}

void SettingsMenuActions::pickPeakingColor(const core::ColorF& color) {
  services_.state.settings.setPeakingColor(color);
}

void SettingsMenuActions::setMetersShown(bool shown) {
  updateSettings([shown](core::AppSettings& s) { s.audioLevelEnabled = shown; });
}

void SettingsMenuActions::setAudioOutput(bool on) {
  updateSettings([on](core::AppSettings& s) { s.audioOutputEnabled = on; });
  if (services_.setAudioOutput) services_.setAudioOutput(on);
}

void SettingsMenuActions::selectAudioApi(const std::string& api) {
  services_.state.audioDevices.update([&api](core::AudioDeviceState next) {
    next.selectedHostApi = api;
    return next;
  });
}

void SettingsMenuActions::selectAudioDevice(int position) {
  const std::vector<core::AudioOutputDevice> devices =
      devicesOfApi(services_.state.audioDevices.value());
  if (position < 0 || position >= static_cast<int>(devices.size())) return;
  if (services_.selectAudioOutput) services_.selectAudioOutput(devices[position]);
}

void SettingsMenuActions::setLogging(bool enabled) {
  services_.state.settings.setEnableLogging(enabled);
}

void SettingsMenuActions::openKeyboardShortcuts() {
  if (services_.state.uiState.value().showKeyboardShortcuts) return;
  if (services_.openShortcutOverview) services_.openShortcutOverview();
}

}  // namespace nrv::ui
