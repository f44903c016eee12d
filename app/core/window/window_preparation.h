// Puts the main window into its start-up shape and shows it.
#pragma once

#include <QSize>

namespace nrv::core {

class MainWindow;

inline constexpr QSize kMainWindowSize{1280, 720};

// No title bar or window buttons, not full screen, maximised or minimised, 1280 x 720, a
// fully transparent background, listed in the task bar, titled "Norvanta Pro"; then shown
// and given the keyboard focus.
void prepareMainWindow(MainWindow& window);

}  // namespace nrv::core
