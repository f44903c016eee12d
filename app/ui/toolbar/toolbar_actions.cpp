/*
 * Carries out what a shortcut or a toolbar press asks for, either by changing the shared state or
 * by calling a collaborator. State changes go through a holder's update(), which is given a
 * function that alters a copy and returns it. Where capture workers must know, the message is
 * built from the holder after the update, and the render change is announced last. Each
 * collaborator is tested before its call, so one that was not supplied turns the action into a
 * no-op.
 */
#include "ui/toolbar/toolbar_actions.h"

#include "ui/toolbar/mask_reset.h"

#include "core/events/event_bus.h"
#include "core/state/state_holders.h"
#include "core/state/ui_state_operations.h"

namespace nrv::ui {

using core::OverlayMode;
using core::UIState;
using core::ViewOptions;

ToolbarActions::ToolbarActions(core::StateHolders& state, imaging::TextureRegistry& textures,
                               core::LogService& log, ToolbarCollaborators collaborators)
    : state_(state), textures_(textures), log_(log), collaborators_(std::move(collaborators)) {}

void ToolbarActions::run(ShortcutIntent intent) {
  using I = ShortcutIntent;
  // There is no default branch, so a compiler that checks enum switches can point out a new intent
  // without a case.
  switch (intent) {
    case I::none:
      return;
    case I::toggleToolbar:
      return flipUiFlag(&UIState::isToolbarExpanded);
    case I::toggleSourceSelector:
      if (collaborators_.toggleSourceDialog) collaborators_.toggleSourceDialog();
      return;
    case I::toggleFrameBrowser:
      return flipUiFlag(&UIState::showFrameBrowser);
    case I::disableOverlay:
      return disableOverlay();
    case I::toggleSplitDirection:
      return toggleSplitDirection();
    case I::flipOverlaySide:
      return flipOverlaySide();
    case I::captureStill:
      // A request made while a still is being taken is dropped, not remembered for later.
      if (collaborators_.captureStill && !state_.frameCaptureInProgress.value())
        collaborators_.captureStill();
      return;
    case I::toggleRectangleMask:
      return toggleRectangleMask();
    case I::toggleAlphaGrid:
      state_.viewOptions.update([](ViewOptions next) { return core::withAlphaGridToggled(next); });
      return;
    case I::toggleZebra:
      return toggleZebra();
    case I::toggleFalseColor:
      state_.viewOptions.update([](ViewOptions next) { return core::withFalseColorToggled(next); });
      return;
    case I::toggleTimecode:
      return flipUiFlag(&UIState::showTimecode);
    case I::toggleMetadata:
      return flipUiFlag(&UIState::showMetadata);
    case I::toggleColorFilterMenu:
      return flipUiFlag(&UIState::showFilterMenu);
    case I::toggleLut:
      return toggleLut();
    case I::toggleColorPicker:
      return flipUiFlag(&UIState::showColorPicker);
    case I::toggleFocusPeaking:
      return toggleFocusPeaking();
    case I::toggleSettings:
      return flipUiFlag(&UIState::showSettings);
    case I::toggleLogs:
      // Needs the log service as well as the flag, so it does not go through flipUiFlag().
      return core::toggleLogs(state_.uiState, log_);
    case I::toggleShortcutOverview:
      if (collaborators_.toggleShortcutOverview) collaborators_.toggleShortcutOverview();
      return;
    case I::toggleFullscreen:
      if (collaborators_.toggleFullscreen) collaborators_.toggleFullscreen();
      return;
  }
}

void ToolbarActions::openSourceDialog() {
  if (collaborators_.openSourceDialog) {
    collaborators_.openSourceDialog();
  }
}

// The pointer to member lets one function serve any bool of UIState, while the other fields pass
// through unchanged.
void ToolbarActions::flipUiFlag(bool UIState::*flag) {
  state_.uiState.update([flag](UIState next) {
    next.*flag = !(next.*flag);
    return next;
  });
}

// Mode and flipped side are kept, so enabling the overlay again brings it back as it was.
void ToolbarActions::disableOverlay() {
  state_.viewOptions.update([](ViewOptions next) {
    next.overlayEnabled = false;
    return next;
  });
}

void ToolbarActions::toggleSplitDirection() {
  state_.viewOptions.update([](ViewOptions next) {
    // Any mode other than splitVertical leads to splitVertical, so from opacity the first press
    // picks a vertical split and the second a horizontal one.
    next.overlayMode = next.overlayMode == OverlayMode::splitVertical ? OverlayMode::splitHorizontal
                                                                      : OverlayMode::splitVertical;
    return next;
  });
}

void ToolbarActions::flipOverlaySide() {
  state_.viewOptions.update([](ViewOptions next) {
    next.overlayFlipped = !next.overlayFlipped;
    return next;
  });
}

void ToolbarActions::toggleRectangleMask() {
  state_.mask.update([](core::MaskState next) {
    next.active = !next.active;
    return next;
  });
  // Sent when the mask goes off as well, with active false, so the workers learn of both changes.
  // The rectangle is not touched by the toggle.
  sendMaskToCaptureWorkers(state_.mask.value().rect, state_.mask.value().active);
  announceRenderChange();
}

// Changes only the rectangle, so an inactive mask stays inactive. For a 1920 x 1080 reference the
// result runs from 640, 360 to 1280, 720.
void ToolbarActions::resetMask() { moveMask(centredThird(maskReferenceSize(textures_))); }

void ToolbarActions::moveMask(const core::RectF& rect) {
  state_.mask.update([&rect](core::MaskState next) {
    next.rect = rect;
    return next;
  });
  sendMaskToCaptureWorkers(state_.mask.value().rect, state_.mask.value().active);
  announceRenderChange();
}

void ToolbarActions::toggleZebra() {
  state_.viewOptions.update([](ViewOptions next) { return core::withZebraToggled(next); });
  // The flag is read back after the update, so the workers get the new value, along with the
  // threshold in the settings at this moment.
  sendZebraToCaptureWorkers(state_.viewOptions.value().zebra,
                            state_.settings.value().zebraThreshold);
  announceRenderChange();
}

// The LUT is a setting and not a view option, and the capture workers get no message about it.
void ToolbarActions::toggleLut() {
  state_.settings.update([](core::AppSettings next) {
    next.lutEnabled = !next.lutEnabled;
    return next;
  });
  announceRenderChange();
}

// The settings holder saves the changed record itself.
void ToolbarActions::toggleFocusPeaking() {
  state_.settings.update([](core::AppSettings next) {
    next.peakingEnabled = !next.peakingEnabled;
    return next;
  });
  // Only enabled is filled in; the threshold stays empty in this update.
  core::PeakingUpdate update;
  update.enabled = state_.settings.value().peakingEnabled;
  state_.settings.sendPeakingUpdate(update);
  announceRenderChange();
}

void ToolbarActions::sendMaskToCaptureWorkers(const core::RectF& rect, bool active) {
  sendToCaptureWorkers(core::MaskState{rect, active});
}

void ToolbarActions::sendZebraToCaptureWorkers(bool enabled, double threshold) {
  sendToCaptureWorkers(input::ZebraChange{enabled, threshold});
}

void ToolbarActions::sendToCaptureWorkers(const input::CaptureControl& message) {
  if (collaborators_.sendToCaptureWorkers) {
    collaborators_.sendToCaptureWorkers(message);
  }
}

// Callers change the state first, so a handler that reads the holders finds the new values.
void ToolbarActions::announceRenderChange() { core::broadcastEvent(state_.displaySettingsChanged); }

}  // namespace nrv::ui
