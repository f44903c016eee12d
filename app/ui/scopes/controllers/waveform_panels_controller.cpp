/*
 * Serves a fixed set of waveform panels with one shared refresh and one pop-up holder. Each
 * panel's callbacks carry its index, so a chosen kind is set for that panel, while labels, lines
 * and scale type are set per kind. Any change in the four followed holders sends every remaining
 * panel a new model through showAll.
 */
#include "ui/scopes/controllers/waveform_panels_controller.h"

#include "ui/scopes/controllers/scope_settings_actions.h"
#include "ui/scopes/widgets/waveform_options_popup.h"
#include "ui/scopes/widgets/waveform_panel.h"

namespace nrv::ui {

namespace {

WaveformOptionsValues optionsOf(const core::AppSettings& settings, core::ScopeTypes kind) {
  // The lists are indexed by scope kind, not by panel, so two panels showing the same kind share
  // these options.
  const std::size_t index = core::enumIndex(kind);
  return {settings.scaleEnabled.at(index), settings.linesEnabled.at(index),
          settings.scaleTypes.at(index)};
}

}  // namespace

WaveformPanelsController::WaveformPanelsController(
    core::StateHolders& state, ScopeSettingsActions& actions,
    std::array<WaveformPanel*, core::waveformPanelCount> panels, QObject* parent)
    : QObject(parent), state_(state), actions_(actions) {
  for (std::size_t i = 0; i < panels.size(); ++i) {
    // Kept as a guarded pointer, which turns null if the panel is destroyed later. The array
    // passed in must hold no null, as the callbacks are set on each panel at once.
    panels_[i] = panels[i];
    const int index = static_cast<int>(i);
    panels[i]->setOnKindChosen(
        [this, index](auto kind) { actions_.setPanelScopeKind(index, kind); });
    panels[i]->setOnOptionsPressed([this, index](QWidget& anchor) { openOptions(index, anchor); });
  }
  const auto refresh = [this](const auto&) { showAll(); };
  subscriptions_.push_back(state_.settings.subscribe(refresh));
  subscriptions_.push_back(state_.uiState.subscribe(refresh));
  subscriptions_.push_back(state_.viewOptions.subscribe(refresh));
  subscriptions_.push_back(state_.colorPicker.subscribe(refresh));
  showAll();
}

WaveformPanelModel WaveformPanelsController::modelFor(int panelIndex) const {
  return {waveformScaleOptions(state_.settings.value(), panelIndex),
          scopeLayerState(state_.uiState.value(), state_.viewOptions.value(),
                          state_.colorPicker.value())};
}

void WaveformPanelsController::showAll() {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    // Panels can go one at a time; those left keep their index and with it their own kind.
    if (panels_[i]) {
      panels_[i]->setModel(modelFor(static_cast<int>(i)));
    }
  }
}

// The pop-up edits the kind the panel showed when it opened, and follows the settings while open.
void WaveformPanelsController::openOptions(int panelIndex, QWidget& anchor) {
  // Captured by value below: if the panel opened on luma and then switches to the RGB parade,
  // edits still go to luma's options.
  const core::ScopeTypes kind = modelFor(panelIndex).scale.kind;
  auto* options = new WaveformOptionsPopup;
  options->setOnLabelsChanged(
      [this, kind](std::optional<bool> value) { actions_.setScaleEnabled(kind, value); });
  options->setOnLinesChanged(
      [this, kind](std::optional<bool> value) { actions_.setLinesEnabled(kind, value); });
  options->setOnScaleTypeChosen(
      [this, kind](core::WFScaleTypes scaleType) { actions_.setScaleType(kind, scaleType); });
  popup_.open(anchor, options, state_.settings, [options, kind](const core::AppSettings& settings) {
    options->setValues(optionsOf(settings, kind));
  });
}

}  // namespace nrv::ui
