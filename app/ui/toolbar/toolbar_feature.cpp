/*
 * Builds the toolbar's parts, wires them to the main screen and takes them down in a set order.
 * Buttons, shortcut keys and mask drags all end in one ToolbarActions, which reaches the dialogs,
 * fullscreen, still capture and the capture workers through callbacks filled in here. The widgets
 * belong to parts of the screen, while the openers, actions and controller belong to this object,
 * so it has to be destroyed while the screen still exists.
 */
#include "ui/toolbar/toolbar_feature.h"

#include "ui/dialogs/keyboard_shortcuts/shortcut_overview_opener.h"
#include "ui/dialogs/source_selector/source_dialog_opener.h"
#include "ui/main/controllers/fullscreen_controller.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/main_screen.h"
#include "ui/main/overlays/mask_overlay.h"
#include "ui/main/picture/picture_view.h"
#include "ui/main/window/window_content.h"
#include "ui/shortcuts/shortcut_bindings.h"
#include "ui/toolbar/error_snack_bar.h"
#include "ui/toolbar/toolbar.h"
#include "ui/toolbar/toolbar_actions.h"
#include "ui/toolbar/toolbar_controller.h"

#include "core/state/state_holders.h"

namespace nrv::ui {

ToolbarFeature::ToolbarFeature(MainScreen& screen, QWidget* window, ToolbarFeatureContext context)
    : toolbar_(new Toolbar),
      snackBar_(new ErrorSnackBar(screen.content())),
      sourceDialog_(std::make_unique<SourceDialogOpener>(window, context.sources)),
      overview_(std::make_unique<ShortcutOverviewOpener>(window, context.state.uiState)) {
  screen.workingLayout()->setToolbar(toolbar_);
  ToolbarCollaborators collaborators;
  collaborators.openSourceDialog = [this] { sourceDialog_->openSourceDialog(); };
  collaborators.toggleSourceDialog = [this] { sourceDialog_->toggleSourceDialog(); };
  collaborators.toggleShortcutOverview = [this] { overview_->toggleShortcutOverview(); };
  collaborators.toggleFullscreen = [&screen] { screen.fullscreen().toggleFullscreen(); };
  // May be empty, and the controller's first rebuild then shows the save button disabled; it is
  // therefore set before the actions and the controller are made.
  collaborators.captureStill = std::move(context.captureStill);
  collaborators.sendToCaptureWorkers = std::move(context.sendToCaptureWorkers);
  actions_ = std::make_unique<ToolbarActions>(context.state, context.textures, context.log,
                                              std::move(collaborators));
  controller_ = std::make_unique<ToolbarController>(context.state, context.log, *actions_,
                                                    *toolbar_, *snackBar_);
  // The mask editor's drags change the mask as the toolbar's mask actions do.
  maskDrags_ = QObject::connect(screen.pictureView()->maskOverlay(), &MaskOverlay::rectDragged,
                                screen.pictureView()->maskOverlay(),
                                [this](const core::RectF& rect) { actions_->moveMask(rect); });
  shortcuts_ = new ShortcutBindings(screen.shortcutHost(),
                                    [this](ShortcutIntent intent) { actions_->run(intent); });
}

// The bindings and the controller call into the actions and the openers: they go first.
ToolbarFeature::~ToolbarFeature() {
  QObject::disconnect(maskDrags_);
  // Its owner is the shortcut host; deleting it early also takes it off that parent, which then
  // does not delete it again.
  delete shortcuts_;
  controller_.reset();
  actions_.reset();
  overview_.reset();
  sourceDialog_.reset();
}

}  // namespace nrv::ui
