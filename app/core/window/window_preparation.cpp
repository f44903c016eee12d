#include "core/window/window_preparation.h"

#include "core/build_info/app_identity.h"
#include "core/window/main_window.h"

namespace nrv::core {

void prepareMainWindow(MainWindow& window) {
  // A plain top-level window (so it is listed in the task bar) without any frame.
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setWindowState(window.windowState() &
                        ~(Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
  window.resize(kMainWindowSize);
  window.setAttribute(Qt::WA_TranslucentBackground);
  window.setAutoFillBackground(false);
  window.setWindowTitle(QString::fromUtf8(kWindowTitle));
  window.show();
  window.raise();
  window.activateWindow();
  window.setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace nrv::core
