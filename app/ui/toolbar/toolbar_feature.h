#pragma once
// The toolbar, the keyboard shortcuts and the dialogs they open, put into the main screen: the
// toolbar in its corner strip, the snack bar over the window content, the key bindings on the
// screen's shortcut host, and the source selector and shortcuts overview over the window.
#include "ui/toolbar/toolbar_actions.h"

#include <QMetaObject>

#include <functional>
#include <memory>

class QWidget;

namespace nrv::core {
class LogService;
struct StateHolders;
}  // namespace nrv::core
namespace nrv::imaging {
class TextureRegistry;
}

namespace nrv::ui {

class ErrorSnackBar;
class MainScreen;
class ShortcutBindings;
class ShortcutOverviewOpener;
class SourceDialogOpener;
class SourceServices;
class Toolbar;
class ToolbarActions;
class ToolbarController;

struct ToolbarFeatureContext {
  core::StateHolders& state;
  imaging::TextureRegistry& textures;
  core::LogService& log;
  SourceServices& sources;
  CaptureControlSender sendToCaptureWorkers;  // none until the capture side takes messages
  std::function<void()> captureStill;         // none until stills can be saved
};

class ToolbarFeature {
 public:
  // `window` is the top-level window the dialogs open over.
  ToolbarFeature(MainScreen& screen, QWidget* window, ToolbarFeatureContext context);
  ~ToolbarFeature();
  ToolbarFeature(const ToolbarFeature&) = delete;
  ToolbarFeature& operator=(const ToolbarFeature&) = delete;

  Toolbar& toolbar() const { return *toolbar_; }
  ErrorSnackBar& snackBar() const { return *snackBar_; }
  ToolbarActions& actions() const { return *actions_; }
  SourceDialogOpener& sourceDialog() const { return *sourceDialog_; }
  ShortcutOverviewOpener& shortcutOverview() const { return *overview_; }
  ShortcutBindings& shortcuts() const { return *shortcuts_; }

 private:
  Toolbar* toolbar_;             // owned by the working layout
  ErrorSnackBar* snackBar_;      // owned by the window content
  ShortcutBindings* shortcuts_;  // owned by the shortcut host
  std::unique_ptr<SourceDialogOpener> sourceDialog_;
  std::unique_ptr<ShortcutOverviewOpener> overview_;
  std::unique_ptr<ToolbarActions> actions_;
  std::unique_ptr<ToolbarController> controller_;
  QMetaObject::Connection maskDrags_;  // the mask editor's drags, into the actions
};

}  // namespace nrv::ui
