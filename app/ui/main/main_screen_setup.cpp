#include "ui/main/main_screen_setup.h"

#include "ui/logs/log_viewer.h"
#include "ui/main/layout/side_panel_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/window/window_content.h"
#include "ui/theme/app_theme.h"

#include "core/log/log_service.h"
#include "core/state/state_holders.h"
#include "core/window/main_window.h"
#include "imaging/textures/texture_registry.h"

#include <QApplication>

namespace nrv::ui {

std::unique_ptr<MainScreen> installMainScreen(QApplication& application, core::MainWindow& window,
                                              SourceNameHolder& sourceName) {
  const FontLoadReport fonts = applyApplicationTheme(application);
  if (!fonts.complete()) {
    core::logService().logWarning("Fonts not found, using stand-ins: " +
                                  fonts.missingFamilies.join(QStringLiteral(", ")).toStdString());
  }
  auto screen = std::make_unique<MainScreen>(
      MainScreenContext{core::stateHolders(), imaging::textureRegistry(), sourceName}, &window);
  screen->workingLayout()->sidePanels()->setPanelContent(
      SidePanel::logs, new LogViewer(core::logService(), core::stateHolders().uiState));
  window.setBody(screen->content());
  return screen;
}

}  // namespace nrv::ui
