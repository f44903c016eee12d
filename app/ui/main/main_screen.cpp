/*
 * Assembles the main screen: first the widget tree, then the controllers that work on it. The
 * picture view and the timecode readout go into the working layout, which sits in the body, which
 * in turn fills the window content. The controllers are owned here, while the widgets are held as
 * plain pointers and are left alone on destruction.
 */
#include "ui/main/main_screen.h"

#include "ui/main/controllers/body_controller.h"
#include "ui/main/controllers/fullscreen_controller.h"
#include "ui/main/controllers/picture_controller.h"
#include "ui/main/controllers/title_bar_controller.h"
#include "ui/main/drop/lut_drop_overlay.h"
#include "ui/main/layout/main_body.h"
#include "ui/main/layout/picture_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/picture/picture_view.h"
#include "ui/main/timecode/timecode_readout.h"
#include "ui/main/window/window_content.h"
#include "ui/scopes/controllers/scopes_controller.h"
#include "ui/scopes/markers/color_picker_controller.h"

#include "core/folders/user_folders.h"

namespace nrv::ui {

// The initialisers run in the order the header declares the members, and they depend on it: the
// body takes the working layout, and the overlay takes the body.
MainScreen::MainScreen(const MainScreenContext& context, QWidget* window)
    : content_(new WindowContent(window)),
      workingLayout_(new WorkingLayout),
      pictureView_(new PictureView(context.textures)),
      body_(new MainBody(workingLayout_)),
      lutDropOverlay_(new LutDropOverlay(body_, [] { return core::lutsFolder(); })) {
  content_->setObjectName(QStringLiteral("windowContent"));
  workingLayout_->pictureColumn()->setPicture(pictureView_);
  workingLayout_->pictureColumn()->setTimecodeDisplay(new TimecodeReadout(context.state.timecode));
  content_->setBody(body_);
  // Controllers receive references into the widget tree, so they are created only once it is
  // complete.
  titleBarController_ = std::make_unique<TitleBarController>(context, *content_->titleBar());
  bodyController_ = std::make_unique<BodyController>(context, *body_, *workingLayout_);
  pictureController_ = std::make_unique<PictureController>(context, *pictureView_);
  fullscreenController_ = std::make_unique<FullscreenController>(context, *content_);
  // Needs the picture controller, and is itself needed by the colour picker controller below,
  // which fixes the order of these three.
  scopesController_ = std::make_unique<ScopesController>(
      context, *workingLayout_, *pictureView_, *pictureController_,
      scopeControlSender(context.sendToCaptureWorkers));
  colorPickerController_ = std::make_unique<ColorPickerController>(
      context, *workingLayout_, *pictureView_, *scopesController_);
}

// The controllers go first: they hold subscriptions and pointers into the widgets.
MainScreen::~MainScreen() {
  // Reverse order of creation, so a controller is gone before the ones it was given: the colour
  // picker before the scopes, the scopes before the picture.
  colorPickerController_.reset();
  scopesController_.reset();
  fullscreenController_.reset();
  pictureController_.reset();
  bodyController_.reset();
  titleBarController_.reset();
}

TitleBar* MainScreen::titleBar() const { return content_->titleBar(); }

QWidget* MainScreen::shortcutHost() const { return workingLayout_; }

}  // namespace nrv::ui
