#pragma once
// Keeps the three waveform panels in step with the settings, the UI state, the view options and
// the colour-picker markers, and turns their controls into settings changes: the kind selector,
// and the options pop-up of the kind a panel shows.
#include "ui/scopes/model/scope_panel_models.h"

#include "core/state/state_holders.h"

#include "ui/scopes/controllers/followed_popup.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <vector>

namespace nrv::ui {

class AnchoredPopup;
class ScopeSettingsActions;
class WaveformPanel;

class WaveformPanelsController : public QObject {
  Q_OBJECT

 public:
  WaveformPanelsController(core::StateHolders& state, ScopeSettingsActions& actions,
                           std::array<WaveformPanel*, core::waveformPanelCount> panels,
                           QObject* parent = nullptr);
  // The open options pop-up, if any.
  AnchoredPopup* openPopup() const { return popup_.current(); }

  WaveformPanelModel modelFor(int panelIndex) const;

 private:
  void showAll();
  void openOptions(int panelIndex, QWidget& anchor);

  core::StateHolders& state_;
  ScopeSettingsActions& actions_;
  std::array<QPointer<WaveformPanel>, core::waveformPanelCount> panels_;
  FollowedPopup popup_;
  std::vector<core::Subscription> subscriptions_;
};

}  // namespace nrv::ui
