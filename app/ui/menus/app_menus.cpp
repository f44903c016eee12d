/*
 * Creates the settings menu and the colour filter menu, places them in the main screen's side
 * panels and returns plain pointers to both.
 */
#include "ui/menus/app_menus.h"

#include "ui/main/layout/side_panel_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/main_screen.h"
#include "ui/menus/colour_filter_menu.h"
#include "ui/menus/settings_menu.h"

namespace nrv::ui {

InstalledMenus installMenus(MainScreen& screen, SettingsMenuServices services,
                            imaging::UserFileLists& files) {
  // Bound before the move below, so that services is not read after it has been moved from.
  core::StateHolders& state = services.state;
  auto* settings = new SettingsMenu(std::move(services), files);
  auto* colourFilter = new ColourFilterMenu(state, files);
  SidePanelColumn& panels = *screen.workingLayout()->sidePanels();
  panels.setPanelContent(SidePanel::settings, settings);
  panels.setPanelContent(SidePanel::colourFilter, colourFilter);
  return {settings, colourFilter};
}

}  // namespace nrv::ui
