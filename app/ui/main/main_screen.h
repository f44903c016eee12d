#pragma once
// The one screen of the application, put together: the window content (title bar, resize
// border, body), the working layout with the picture view, and the controllers that keep them
// in step with the application's state. Other parts of the interface add their pieces through
// the working layout's and the title bar's slots.
#include "ui/main/controllers/main_screen_context.h"

#include <memory>

class QWidget;

namespace nrv::ui {

class BodyController;
class ColorPickerController;
class FullscreenController;
class MainBody;
class LutDropOverlay;
class PictureController;
class PictureView;
class ScopesController;
class TitleBar;
class TitleBarController;
class WindowContent;
class WorkingLayout;

class MainScreen {
 public:
  // `window` is the top-level widget the content fills; the caller places content() in it.
  MainScreen(const MainScreenContext& context, QWidget* window);
  ~MainScreen();
  MainScreen(const MainScreen&) = delete;
  MainScreen& operator=(const MainScreen&) = delete;

  // The window's content, to be placed in the window (which then owns it).
  WindowContent* content() const { return content_; }
  TitleBar* titleBar() const;
  MainBody* body() const { return body_; }
  WorkingLayout* workingLayout() const { return workingLayout_; }
  PictureView* pictureView() const { return pictureView_; }
  LutDropOverlay* lutDropOverlay() const { return lutDropOverlay_; }
  PictureController& pictureController() const { return *pictureController_; }
  FullscreenController& fullscreen() const { return *fullscreenController_; }
  ScopesController& scopes() const { return *scopesController_; }
  ColorPickerController& colorPicker() const { return *colorPickerController_; }
  // Where keyboard shortcuts belong: a widget that is visible only while the application runs
  // (a shortcut of the start-up or shutdown phase would act on nothing).
  QWidget* shortcutHost() const;

 private:
  WindowContent* content_;
  WorkingLayout* workingLayout_;
  PictureView* pictureView_;
  MainBody* body_;
  LutDropOverlay* lutDropOverlay_;  // owned by body_
  std::unique_ptr<TitleBarController> titleBarController_;
  std::unique_ptr<BodyController> bodyController_;
  std::unique_ptr<PictureController> pictureController_;
  std::unique_ptr<FullscreenController> fullscreenController_;
  std::unique_ptr<ScopesController> scopesController_;
  std::unique_ptr<ColorPickerController> colorPickerController_;
};

}  // namespace nrv::ui
