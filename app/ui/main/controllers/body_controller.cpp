/*
 * Carries the UI state and settings into the widgets of the main window's body. It subscribes to
 * both observables and then applies their current values once, so the widgets match before
 * anything changes. The log panel depends on both sources, so both paths end in applyLogPanel().
 * Escape works the other way round: it clears a flag in the UI state, and the panel closes when
 * that change comes back through the subscription.
 */
#include "ui/main/controllers/body_controller.h"

#include "ui/main/layout/main_body.h"
#include "ui/main/layout/picture_column.h"
#include "ui/main/layout/side_panel_column.h"
#include "ui/main/layout/working_layout.h"

#include "imaging/renderer/default_mask.h"

namespace nrv::ui {

BodyController::BodyController(const MainScreenContext& context, MainBody& body,
                               WorkingLayout& layout)
    : context_(context), body_(body), layout_(layout) {
  // The callbacks capture this, so the subscriptions kept here must not outlive the controller.
  subscriptions_.push_back(
      context_.state.uiState.subscribe([this](const core::UIState& ui) { showUiState(ui); }));
  subscriptions_.push_back(context_.state.settings.subscribe(
      [this](const core::AppSettings& settings) { showSettings(settings); }));
  closePanelOnEscape();
  showSettings(context_.state.settings.value());
  showUiState(context_.state.uiState.value());
}

void BodyController::showUiState(const core::UIState& ui) {
  body_.setAppState(ui.appState);
  body_.setStatus(QString::fromStdString(ui.statusText), ui.isStatusError);
  PictureColumn& column = *layout_.pictureColumn();
  column.setToolbarExpanded(ui.isToolbarExpanded);
  column.setShowTimecode(ui.showTimecode);
  column.setShowFrameBrowser(ui.showFrameBrowser);
  SidePanelColumn& panels = *layout_.sidePanels();
  panels.setPanelShown(SidePanel::settings, ui.showSettings);
  panels.setPanelShown(SidePanel::colourFilter, ui.showFilterMenu);
  panels.setPanelShown(SidePanel::colourPickerHelp, ui.showColorPicker);
  panels.setPanelShown(SidePanel::metadata, ui.showMetadata);
  applyLogPanel();
  startDefaultMaskOnce(ui);
}

// The scope view starts with the main phase; until the default arrives the mask is empty, and
// switching it on would leave every scope blank.
void BodyController::startDefaultMaskOnce(const core::UIState& ui) {
  // Later updates in the main phase, or a return to it, stop at the flag, so the default cannot
  // overwrite a mask that has been changed since.
  if (defaultMaskScheduled_ || ui.appState != core::AppState::main) return;
  defaultMaskScheduled_ = true;
  core::Observable<core::MaskState>& mask = context_.state.mask;
  // The callback holds the mask observable rather than this controller, so the observable must
  // still exist when the rect arrives. Only rect is replaced; the rest of the mask state stays.
  imaging::scheduleDefaultMask(&layout_, [&mask](const core::RectF& rect) {
    mask.update([&rect](core::MaskState next) {
      next.rect = rect;
      return next;
    });
  });
}

void BodyController::showSettings(const core::AppSettings& settings) {
  layout_.setAudioLevelEnabled(settings.audioLevelEnabled);
  applyLogPanel();
}

// The log panel needs both: asked for, and logging switched on.
void BodyController::applyLogPanel() {
  // Both values are read afresh because either can change alone: with showLogs on and
  // enableLogging off the panel is hidden, and switching logging on shows it without another
  // request.
  const bool shown =
      context_.state.uiState.value().showLogs && context_.state.settings.value().enableLogging;
  layout_.sidePanels()->setPanelShown(SidePanel::logs, shown);
}

// Escape inside a panel closes it, as its toolbar button would.
void BodyController::closePanelOnEscape() {
  core::Observable<core::UIState>& ui = context_.state.uiState;
  // Builds one action per panel from a pointer to its flag. The action runs long after this
  // function has returned, so it copies the pointer and refers to the observable itself.
  const auto closing = [&ui](bool core::UIState::*flag) {
    return [&ui, flag] {
      ui.update([flag](core::UIState next) {
        next.*flag = false;
        return next;
      });
    };
  };
  SidePanelColumn& panels = *layout_.sidePanels();
  panels.setEscapeAction(SidePanel::settings, closing(&core::UIState::showSettings));
  panels.setEscapeAction(SidePanel::colourFilter, closing(&core::UIState::showFilterMenu));
  panels.setEscapeAction(SidePanel::colourPickerHelp, closing(&core::UIState::showColorPicker));
  panels.setEscapeAction(SidePanel::metadata, closing(&core::UIState::showMetadata));
  panels.setEscapeAction(SidePanel::logs, closing(&core::UIState::showLogs));
}

}  // namespace nrv::ui
