#pragma once
// The two menus of the main screen's side column, put in by the program: the settings (X) and
// the colour filter and LUTs (Y). The screen's widgets own them; the services they are given
// must outlive the screen.
#include "ui/menus/settings_menu_actions.h"

namespace nrv::imaging {
class UserFileLists;
}

namespace nrv::ui {

class ColourFilterMenu;
class MainScreen;
class SettingsMenu;

struct InstalledMenus {
  SettingsMenu* settings;
  ColourFilterMenu* colourFilter;
};

InstalledMenus installMenus(MainScreen& screen, SettingsMenuServices services,
                            imaging::UserFileLists& files);

}  // namespace nrv::ui
