/*
 * Applies the application theme, builds the main screen from the services it is given, puts the
 * log viewer in the logs panel and makes the screen's content the window's body. The theme is
 * applied before any of the screen's widgets exist.
 */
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
#include "input/sources/capture_service.h"

#include <QApplication>

namespace nrv::ui {

std::unique_ptr<MainScreen> installMainScreen(QApplication& application, core::MainWindow& window,
                                              core::StateHolders& state,
                                              imaging::TextureRegistry& textures,
                                              input::CaptureServiceRegistry& captures,
                                              SourceNameHolder& sourceName,
                                              MarkerColorReader readPixel) {
  const FontLoadReport fonts = applyApplicationTheme(application);
  // Missing fonts do not stop the start; the families are named in one warning and the screen is
  // still built.
  if (!fonts.complete()) {
    core::logService().logWarning("Fonts not found, using stand-ins: " +
                                  fonts.missingFamilies.join(QStringLiteral(", ")).toStdString());
  }
  auto screen = std::make_unique<MainScreen>(
      MainScreenContext{state, textures, sourceName,
                        [&captures](const input::CaptureControl& message) {
                          captures.sendCaptureControl(message);
                        },
                        std::move(readPixel)},
      &window);
  screen->workingLayout()->sidePanels()->setPanelContent(
      SidePanel::logs, new LogViewer(core::logService(), state.uiState));
  // From here the window holds the widgets, while the returned object holds the controllers.
  window.setBody(screen->content());
  return screen;
}

}  // namespace nrv::ui
