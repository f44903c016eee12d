#include "core/window/main_window_manager.h"

#include <QTimer>

#include "core/concurrency/main_thread.h"
#include "core/crash/crash_reporter.h"
#include "core/crash/error_reporting.h"
#include "core/window/main_window.h"

namespace nrv::core {

MainWindowManager::MainWindowManager(MainWindow& window, LogService& log,
                                     MainWindowManagerOptions options, QObject* parent)
    : QObject(parent), window_(&window), log_(log), options_(std::move(options)) {
  options_.ui.isMounted = [this] { return isMounted(); };
}

bool MainWindowManager::isMounted() const { return window_ != nullptr && !closed_; }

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
  runStartupSequence(options_.steps, options_.ui, transaction, log_,
                     [this, transaction](const StartupResult& result) mutable {
                       if (result.outcome == StartupOutcome::failed) {
                         transaction.setError(result.error);
                       }
                       transaction.finish();
                       emit startupFinished(result);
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
  auto close_window = [this] {
    closed_ = true;
    if (window_ != nullptr) {
      window_->setClosePrevented(false);
      window_->close();
    }
    emit windowClosed();
  };
  if (!options_.shutdown) {
    close_window();
    return;
  }
  // The window closes also when shutdown fails: the failure is reported, not left hanging.
  auto once = std::make_shared<bool>(false);
  QPointer<MainWindowManager> self(this);
  auto done = [self, close_window, once] {
    if (!*once) {
      *once = true;
      postToMain([self, close_window] {
        if (self != nullptr) {
          close_window();
        }
      });
    }
  };
  try {
    options_.shutdown(done);
  } catch (...) {
    reportUncaught("the shutdown sequence", std::current_exception());
    done();
  }
}

void MainWindowManager::toggleFullscreen() {
  if (window_ == nullptr) {
    return;
  }
  is_fullscreen_ = !is_fullscreen_;
  if (is_fullscreen_) {
    window_->showFullScreen();
  } else {
    window_->showNormal();
  }
}

}  // namespace nrv::core
