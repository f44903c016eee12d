// The main window as the program assembles it on the run's services: the window and its manager
// (which runs the start-up steps after the first frame), the title's source name, the main
// screen, the stills browser, the toolbar and the side-panel menus. The program and the end-to-end
// benchmark both run this one assembly. UI thread only.
#pragma once

#include <QApplication>

#include <functional>
#include <memory>

#include "core/observable/observable.h"
#include "core/window/main_window.h"
#include "core/window/main_window_manager.h"
#include "ui/dialogs/stills_browser/app_stills.h"
#include "ui/main/controllers/main_screen_context.h"
#include "ui/main/main_screen.h"
#include "ui/menus/app_menus.h"
#include "ui/toolbar/toolbar_setup.h"

namespace nrv::core {
class LogService;
struct StateHolders;
}  // namespace nrv::core

namespace nrv::input {
class ApiServer;
}

namespace nrv::program {

class DeviceServices;

class ProgramWindow {
 public:
  // Prepares and shows the window; shutdown runs when it is asked to close.
  // "initialize_api" starts `api`.
  ProgramWindow(QApplication& app, core::LogService& log, core::StateHolders& holders,
                DeviceServices& devices, input::ApiServer& api, core::ShutdownWork shutdown);

  core::MainWindow& window() { return window_; }
  core::MainWindowManager& manager() { return manager_; }
  ui::MainScreen& screen() { return *screen_; }
  ui::AppStills& stills() { return stills_; }
  ui::AppToolbar& toolbar() { return *toolbar_; }
  const ui::InstalledMenus& menus() const { return menus_; }

 private:
  ui::SettingsMenuServices menuServices(core::StateHolders& holders, DeviceServices& devices);

  // The stills outlive the window, whose browser uses them; the screen and the toolbar go
  // before the window.
  ui::AppStills stills_;
  core::MainWindow window_;
  core::MainWindowManager manager_;
  ui::SourceNameHolder sourceName_;
  core::Subscription sourceLabel_;
  std::unique_ptr<ui::MainScreen> screen_;
  std::unique_ptr<ui::AppToolbar> toolbar_;
  ui::InstalledMenus menus_{};  // owned by the screen's widgets
};

}  // namespace nrv::program
