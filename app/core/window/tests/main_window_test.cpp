/*
 * Runs the main window and its manager against Qt's event loop and checks the order of start-up
 * and shutdown. The manager tests share a fixture whose window, log and UI state are handed to a
 * manager local to each test, so the manager is destroyed before the objects it was given.
 * Callbacks append to events_ or fill local variables, and processEventsUntil pumps the loop until
 * the awaited condition holds. Tests that follow start-up call initMainWindowManager before
 * prepareMainWindow shows the window, so that the manager is in place when the first frame
 * appears.
 */
#include "core/window/main_window.h"

#include <QTimer>

#include <gtest/gtest.h>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/testing/event_loop.h"
#include "core/testing/local_crash_reporter.h"
#include "core/window/main_window_manager.h"
#include "core/window/window_preparation.h"

namespace nrv::core {
namespace {

using testing::processEventsUntil;

TEST(MainWindow, IsPreparedFramelessTransparentAndSized) {
  MainWindow window;
  prepareMainWindow(window);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::Tool)) << "listed in the task bar";
  EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_EQ(window.size(), QSize(1280, 720));
  EXPECT_EQ(window.windowTitle(), "Norvanta Pro");
  EXPECT_FALSE(window.isFullScreen() || window.isMaximized() || window.isMinimized());
  // Being visible is immediate after show(), but the first frame needs the event loop to run,
  // hence the wait here.
  EXPECT_TRUE(processEventsUntil([&] { return window.hasShownFirstFrame(); }));
}

TEST(MainWindow, APreventedCloseOnlyAsks) {
  MainWindow window;
  window.show();
  int requests = 0;
  QObject::connect(&window, &MainWindow::closeRequested, [&] { ++requests; });
  // While prevented, close() returns false and emits closeRequested once. Once allowed, close()
  // succeeds without another request, so the counter stays at 1.
  window.setClosePrevented(true);
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(requests, 1);
  window.setClosePrevented(false);
  EXPECT_TRUE(window.close());
  EXPECT_EQ(requests, 1);
}

class MainWindowManagerTest : public ::testing::Test {
 protected:
  // Matches only breadcrumbs of the "lifecycle" category with exactly this text and no level set;
  // the same message with a level does not count.
  bool hasBreadcrumb(const std::string& message) const {
    for (const auto& crumb : crashReporter().breadcrumbs()) {
      if (crumb.category == "lifecycle" && crumb.message == message && !crumb.level) {
        return true;
      }
    }
    return false;
  }

  // Declared first, so the reporter exists before the log and the window are built and is
  // destroyed after them.
  const testing::LocalCrashReporter reporter_;
  LogService log_{LogServiceOptions{{}, BuildInfo{}, nullptr, 10000}};
  Observable<UIState> uiState_;
  MainWindow window_;
  std::vector<std::string> events_;
};

TEST_F(MainWindowManagerTest, TheSequenceStartsAfterTheFirstFrame) {
  MainWindowManagerOptions options;
  options.steps.push_back(
      StartupStep::synchronous("initialize_settings", "settings", "Initialized Settings", [this] {
        // Records what the window reports at the moment the step runs; asking after the sequence
        // could not tell an early step from a late one.
        events_.push_back(window_.hasShownFirstFrame() ? "step after first frame"
                                                       : "step too early");
        return true;
      }));
  MainWindowManager manager(window_, log_, uiState_, std::move(options));
  std::optional<StartupResult> result;
  // Connected before initialisation so that a result emitted at any later point is caught.
  QObject::connect(&manager, &MainWindowManager::startupFinished,
                   [&](const StartupResult& r) { result = r; });
  manager.initMainWindowManager();
  // No events have been processed yet, so close prevention and the breadcrumb must both come from
  // the init call itself.
  EXPECT_TRUE(window_.isClosePrevented());
  EXPECT_TRUE(hasBreadcrumb("MainWindowManager initialized"));
  prepareMainWindow(window_);
  // An assertion that stops the test, because the next line dereferences result.
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result->outcome, StartupOutcome::completed);
  EXPECT_EQ(events_, (std::vector<std::string>{"step after first frame"}));
  EXPECT_EQ(log_.history().back().text, "Initialization complete.");
}

TEST_F(MainWindowManagerTest, ClosingRunsShutdownFirstThenClosesOnce) {
  MainWindowManagerOptions options;
  std::function<void()> finish_shutdown;
  options.shutdown = [&](std::function<void()> done) {
    events_.push_back(window_.isVisible() ? "shutdown with window open" : "shutdown too late");
    // Keeps the callback instead of calling it, which holds shutdown open while the test looks at
    // the window.
    finish_shutdown = std::move(done);
  };
  MainWindowManager manager(window_, log_, uiState_, std::move(options));
  bool closed = false;
  QObject::connect(&manager, &MainWindowManager::windowClosed, [&] { closed = true; });
  manager.initMainWindowManager();
  prepareMainWindow(window_);

  window_.close();  // the user closes the window
  // Arrives while shutdown is still pending. The single entry expected in events_ at the end shows
  // that it does not start a second shutdown.
  window_.close();  // and again, impatiently
  EXPECT_TRUE(window_.isVisible()) << "the window waits for shutdown";
  EXPECT_TRUE(hasBreadcrumb("MainWindowManager closing window"));
  // Calling an empty std::function would throw, so the test stops here if shutdown was never
  // requested.
  ASSERT_TRUE(finish_shutdown);
  finish_shutdown();
  ASSERT_TRUE(processEventsUntil([&] { return closed; }));
  EXPECT_FALSE(window_.isVisible());
  EXPECT_FALSE(manager.isMounted());
  EXPECT_EQ(events_, (std::vector<std::string>{"shutdown with window open"}));
}

TEST_F(MainWindowManagerTest, ClosingDuringTheSequenceStillShutsDownAndEndsIt) {
  MainWindowManagerOptions options;
  StartupStep textures = StartupStep::synchronous("initialize_textures", "textures",
                                                  "Initialized Textures", [] { return true; });
  // Leaves a gap between the two steps for the close to land in: it is scheduled 20 ms after the
  // first frame is seen, well inside the 100 ms pause. A close after the pause would let the
  // second step run and add "gpu step ran" to events_.
  textures.pauseAfter = std::chrono::milliseconds(100);
  options.steps.push_back(textures);
  options.steps.push_back(
      StartupStep::synchronous("initialize_gpu", "gpu", "Initialized GPU", [this] {
        events_.push_back("gpu step ran");
        return true;
      }));
  options.shutdown = [this](std::function<void()> done) {
    events_.push_back("shutdown");
    done();
  };
  MainWindowManager manager(window_, log_, uiState_, std::move(options));
  std::optional<StartupResult> result;
  QObject::connect(&manager, &MainWindowManager::startupFinished,
                   [&](const StartupResult& r) { result = r; });
  manager.initMainWindowManager();
  prepareMainWindow(window_);
  ASSERT_TRUE(processEventsUntil([&] { return window_.hasShownFirstFrame(); }));
  // Fires from within the event loop while the next line pumps it, so the close interrupts a
  // sequence already under way.
  QTimer::singleShot(20, [this] { window_.close(); });
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result->outcome, StartupOutcome::unmounted);
  EXPECT_EQ(events_, (std::vector<std::string>{"shutdown"}));
}

TEST_F(MainWindowManagerTest, ToggleFullscreenFlipsTheFlagAndTheWindow) {
  // Empty options give no steps and no shutdown callback; toggling works without
  // initMainWindowManager having run.
  MainWindowManager manager(window_, log_, uiState_, {});
  prepareMainWindow(window_);
  manager.toggleFullscreen();
  EXPECT_TRUE(manager.isFullscreen());
  // The manager's flag and Qt's window state are checked separately, since either could change
  // without the other.
  EXPECT_TRUE(window_.windowState().testFlag(Qt::WindowFullScreen));
  manager.toggleFullscreen();
  EXPECT_FALSE(manager.isFullscreen());
  EXPECT_FALSE(window_.windowState().testFlag(Qt::WindowFullScreen));
}

}  // namespace
}  // namespace nrv::core
