/*
 * Runs a loop between the square scope column and the shared state. A choice in the column or its
 * pop-up goes to the settings actions, and a change in any of the five followed holders comes back
 * through showAll, which builds one whole model from their current values. The column is thus set
 * from the state, not directly by its own input.
 */
#include "ui/scopes/controllers/square_scope_controller.h"

#include "ui/scopes/controllers/scope_settings_actions.h"
#include "ui/scopes/widgets/square_scope_column.h"
#include "ui/scopes/widgets/vectorscope_options_popup.h"

namespace nrv::ui {

namespace {

VectorscopeOptionsValues optionsOf(const core::AppSettings& settings) {
  return {settings.coloredVectorscopeBoxes, vectorscopeZoom(settings.vScopeScale),
          settings.showSMPTEVectorscopeBoxes};
}

}  // namespace

SquareScopeController::SquareScopeController(core::StateHolders& state,
                                             ScopeSettingsActions& actions,
                                             SquareScopeColumn& column, QObject* parent)
    : QObject(parent), state_(state), actions_(actions), column_(&column) {
  column.setOnKindChosen([this](auto kind) { actions_.setSquareScopeType(kind); });
  column.setOnOptionsPressed([this](QWidget& anchor) { openOptions(anchor); });
  // One generic lambda fits holders of different value types. It ignores the value it is handed,
  // because showAll reads all five holders again.
  const auto refresh = [this](const auto&) { showAll(); };
  subscriptions_.push_back(state_.settings.subscribe(refresh));
  subscriptions_.push_back(state_.sourceStats.subscribe(refresh));
  subscriptions_.push_back(state_.uiState.subscribe(refresh));
  subscriptions_.push_back(state_.viewOptions.subscribe(refresh));
  subscriptions_.push_back(state_.colorPicker.subscribe(refresh));
  showAll();
}

SquareScopeModel SquareScopeController::model() const {
  return squareScopeModel(state_.settings.value(), state_.sourceStats.value(),
                          scopeLayerState(state_.uiState.value(), state_.viewOptions.value(),
                                          state_.colorPicker.value()));
}

void SquareScopeController::showAll() {
  // The pointer turns null when the column widget is destroyed, and a later state change is then
  // ignored.
  if (column_) {
    column_->setModel(model());
  }
}

void SquareScopeController::openOptions(QWidget& anchor) {
  auto* options = new VectorscopeOptionsPopup;
  options->setOnColouredBoxesChanged(
      [this](std::optional<bool> value) { actions_.setColoredVectorscopeBoxes(value); });
  options->setOnShowSmpteBoxesChanged(
      [this](std::optional<bool> value) { actions_.setShowSMPTEVectorscopeBoxes(value); });
  options->setOnScaleChanged([this](double scale) { actions_.setVectorscopeScale(scale); });
  // The setter keeps a bare pointer to the pop-up and refills it from the whole settings, so it
  // may run only while the pop-up exists.
  popup_.open(anchor, options, state_.settings, [options](const core::AppSettings& settings) {
    options->setValues(optionsOf(settings));
  });
}

}  // namespace nrv::ui
