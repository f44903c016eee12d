#include "core/window/main_window_manager.h"

#include <QTimer>

#include <atomic>

#include "core/concurrency/main_thread.h"
#include "core/crash/crash_reporter.h"
#include "core/crash/error_reporting.h"
#include "core/window/main_window.h"

namespace nrv::core {

MainWindowManager::MainWindowManager(MainWindow& window, LogService& log,
                                     Observable<UIState>& uiState, MainWindowManagerOptions options,
                                     QObject* parent)
    : QObject(parent),
      window_(&window),
      log_(log),
      uiState_(uiState),
      options_(std::move(options)) {
  QPointer<MainWindowManager> self(this);
  options_.ui.isMounted = [self] { return self != nullptr && self->isMounted(); };
}

bool MainWindowManager::isMounted() const { return window_ != nullptr && !closed_ && !closing_; }

void MainWindowManager::initMainWindowManager() {
  if (initialized_ || window_ == nullptr) {
    return;
  }
  initialized_ = true;
  window_->setClosePrevented(true);
  connect(window_, &MainWindow::closeRequested, this, &MainWindowManager::onWindowClose);
  addBreadcrumb(std::nullopt, "lifecycle", "MainWindowManager initialized");

  auto on_first_frame = [this] {
    QTimer::singleShot(0, this, &MainWindowManager::initializeAppComponents);
    crashReporter().markAppStartEnd();
  };
  if (window_->hasShownFirstFrame()) {
    on_first_frame();
  } else {
    connect(window_, &MainWindow::firstFrameShown, this, on_first_frame, Qt::SingleShotConnection);
  }
}

void MainWindowManager::initializeAppComponents() {
  if (!isMounted()) {
    return;
  }
  Transaction transaction =
      crashReporter().startTransaction("Initialization", "initialize_app_components");
  QPointer<MainWindowManager> self(this);
  startupRunning_ = true;
  runStartupSequence(options_.steps, options_.ui, transaction, log_,
                     [self, transaction](const StartupResult& result) mutable {
                       if (result.outcome == StartupOutcome::failed) {
                         transaction.setError(result.error);
                       }
                       transaction.finish();
                       if (self != nullptr) {
                         self->startupRunning_ = false;
                         emit self->startupFinished(result);
                       }
                     });
}

void MainWindowManager::onWindowClose() {
  if (closing_ || window_ == nullptr) {
    return;  // shutdown is already under way
  }
  closing_ = true;
  addBreadcrumb(std::nullopt, "lifecycle", "MainWindowManager closing window");
  if (window_->isMaximized()) {
    window_->showNormal();
  }
  if (startupRunning_) {
    // The sequence sees that the window is closing once its running step ends, and stops.
    connect(this, &MainWindowManager::startupFinished, this, &MainWindowManager::runShutdown,
            Qt::SingleShotConnection);
    return;
  }
  runShutdown();
}

void MainWindowManager::runShutdown() {
  // The window really closes on a later turn of the event loop, never inside its own close
  // event, and also when shutdown fails: the failure is reported, not left hanging.
  QPointer<MainWindowManager> self(this);
  auto reported = std::make_shared<std::atomic<bool>>(false);
  auto done = [self, reported] {
    if (reported->exchange(true)) {
      return;
    }
    postToMain([self] {
      if (self != nullptr) {
        self->closeWindow();
      }
    });
  };
  if (!options_.shutdown) {
    done();
    return;
  }
  try {
    options_.shutdown(done);
  } catch (...) {
    reportUncaught("the shutdown sequence", std::current_exception());
    done();
  }
}

void MainWindowManager::closeWindow() {
  closed_ = true;
  if (window_ != nullptr) {
    window_->setClosePrevented(false);
    window_->close();
  }
  emit windowClosed();
}

// The UI state is the one record of whether the window is fullscreen; the main screen follows
// it and also writes back when the window manager leaves fullscreen by itself.
bool MainWindowManager::isFullscreen() const { return uiState_.value().isFullscreen; }

void MainWindowManager::toggleFullscreen() {
  if (window_ == nullptr) {
    return;
  }
  const bool fullscreen = !isFullscreen();
  uiState_.update([fullscreen](UIState next) {
    next.isFullscreen = fullscreen;
    return next;
  });
  if (fullscreen) {
    window_->showFullScreen();
  } else {
    window_->showNormal();
  }
}

}  // namespace nrv::core
