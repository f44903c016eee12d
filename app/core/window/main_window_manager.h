// The state behind the root view: listens to the main window, starts the initialisation
// sequence after the first frame, lets shutdown run before the window closes, and switches
// full screen.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

#include "core/observable/observable.h"
#include "core/startup/startup_sequence.h"
#include "core/startup/startup_step.h"
#include "core/state/ui_state.h"

namespace nrv::core {

class LogService;
class MainWindow;

// Runs before the window closes; calls done once it has finished.
using ShutdownWork = std::function<void(std::function<void()> done)>;

struct MainWindowManagerOptions {
  std::vector<StartupStep> steps;
  StartupUi ui;  // isMounted is filled in by the manager
  ShutdownWork shutdown;
};

class MainWindowManager : public QObject {
  Q_OBJECT

 public:
  // uiState: the application's, which records whether the window is fullscreen.
  MainWindowManager(MainWindow& window, LogService& log, Observable<UIState>& uiState,
                    MainWindowManagerOptions options, QObject* parent = nullptr);

  // Prevents direct closing, leaves the breadcrumb "MainWindowManager initialized" and
  // starts the sequence once the window has shown its first frame.
  void initMainWindowManager();
  // Runs the sequence in the crash reporter's transaction "Initialization".
  void initializeAppComponents();
  // The window's close request: shutdown first, then the window really closes. During the
  // start-up sequence, the step that runs is awaited and no further one starts.
  void onWindowClose();
  // Full screen on or off.
  void toggleFullscreen();

  bool isFullscreen() const;
  // True while the main window is there and not closing for good (false from the close
  // request on).
  bool isMounted() const;

 signals:
  void startupFinished(const nrv::core::StartupResult& result);
  void windowClosed();

 private:
  void closeWindow();
  void runShutdown();

  QPointer<MainWindow> window_;
  LogService& log_;
  Observable<UIState>& uiState_;
  MainWindowManagerOptions options_;
  bool initialized_ = false;
  bool closing_ = false;
  bool startupRunning_ = false;
  bool closed_ = false;
};

}  // namespace nrv::core
