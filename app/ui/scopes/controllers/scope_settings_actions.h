#pragma once
// What the scope panels' controls do: each replaces the settings by a copy with one field
// changed and saves config.json at once; a change of the waveform kinds or of the square-scope
// kind is also sent to the capture workers.
#include "ui/scopes/controllers/scope_capture_control.h"

#include <optional>

namespace nrv::core {
class SettingsService;
}

namespace nrv::ui {

class ScopeSettingsActions {
 public:
  ScopeSettingsActions(core::SettingsService& settings, ScopeControlSender sender);

  // Choosing the kind a panel already shows still saves and sends the kinds again.
  void setPanelScopeKind(int panelIndex, std::optional<core::ScopeTypes> kind);
  void setScaleEnabled(core::ScopeTypes kind, std::optional<bool> value);
  void setLinesEnabled(core::ScopeTypes kind, std::optional<bool> value);
  void setScaleType(core::ScopeTypes kind, core::WFScaleTypes scaleType);

  void setSquareScopeType(std::optional<core::SquareScopeTypes> kind);
  void setColoredVectorscopeBoxes(std::optional<bool> value);
  void setShowSMPTEVectorscopeBoxes(std::optional<bool> value);
  void setVectorscopeScale(double scale);

  const core::AppSettings& settings() const;

 private:
  void store(const core::AppSettings& next);

  core::SettingsService& settings_;
  ScopeControlSender sender_;
};

}  // namespace nrv::ui
