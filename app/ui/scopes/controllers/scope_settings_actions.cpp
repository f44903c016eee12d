/*
 * Each setter makes a changed copy of the present settings and hands it to store, which saves it
 * or puts it in the service. The two setters that change which scopes are shown then send the new
 * choice through the sender. They read it back from the settings, so storing must come first.
 */
#include "ui/scopes/controllers/scope_settings_actions.h"

#include "ui/controls/guarded_call.h"

#include "core/settings/settings_service.h"

namespace nrv::ui {

ScopeSettingsActions::ScopeSettingsActions(core::SettingsService& settings,
                                           ScopeControlSender sender)
    : settings_(settings), sender_(std::move(sender)) {}

const core::AppSettings& ScopeSettingsActions::settings() const { return settings_.value(); }

// The holder ignores an equal record, but the user's choice is saved all the same.
void ScopeSettingsActions::store(const core::AppSettings& next) {
  if (next == settings_.value()) {
    settings_.saveSettings();
  } else {
    settings_.replace(next);
  }
}

void ScopeSettingsActions::setPanelScopeKind(int panelIndex, std::optional<core::ScopeTypes> kind) {
  store(withPanelScopeKind(settings(), panelIndex, kind));
  // Read after the store, so the message holds the kinds of the whole layout and not only this
  // panel's new one.
  callGuarded("the capture control", sender_,
              ScopeControlMessage(activeScopeKinds(settings().scopeLayout)));
}

void ScopeSettingsActions::setScaleEnabled(core::ScopeTypes kind, std::optional<bool> value) {
  store(withScaleEnabled(settings(), kind, value));
}

void ScopeSettingsActions::setLinesEnabled(core::ScopeTypes kind, std::optional<bool> value) {
  store(withLinesEnabled(settings(), kind, value));
}

void ScopeSettingsActions::setScaleType(core::ScopeTypes kind, core::WFScaleTypes scaleType) {
  store(withScaleType(settings(), kind, scaleType));
}

void ScopeSettingsActions::setSquareScopeType(std::optional<core::SquareScopeTypes> kind) {
  store(withSquareScopeType(settings(), kind));
  // Sends the kind now in the settings rather than the argument, which may be empty while the
  // message needs a definite kind.
  callGuarded("the capture control", sender_, ScopeControlMessage(settings().squareScopeType));
}

void ScopeSettingsActions::setColoredVectorscopeBoxes(std::optional<bool> value) {
  store(withColoredVectorscopeBoxes(settings(), value));
}

void ScopeSettingsActions::setShowSMPTEVectorscopeBoxes(std::optional<bool> value) {
  store(withShowSMPTEVectorscopeBoxes(settings(), value));
}

void ScopeSettingsActions::setVectorscopeScale(double scale) {
  store(withVectorscopeScale(settings(), scale));
}

}  // namespace nrv::ui
