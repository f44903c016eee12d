/*
 * Drives the complete main screen by changing the state holders it was built on, or by sending it
 * keys and clicks, and then reads its widgets. Texts, colours, pages and hidden flags are expected
 * to follow within the same call, while window changes and sliding panels need the event loop and
 * are polled until they reach their final size or state. Tests of the working layout first switch
 * the application state to main. The final test does without the fixture and checks the function
 * that installs the screen in a window.
 */
#include "main_screen_fixture.h"

#include "ui/controls/animated_reveal.h"
#include "ui/main/controllers/fullscreen_controller.h"
#include "ui/main/layout/main_body.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/main/layout/phase_screens.h"
#include "ui/main/layout/picture_column.h"
#include "ui/main/layout/side_panel_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/main_screen_setup.h"
#include "ui/main/title/title_area.h"
#include "ui/main/title/title_bar.h"
#include "ui/main/title/window_button.h"
#include "ui/theme/theme_colors.h"

#include "core/log/log_service.h"
#include "core/window/main_window_manager.h"
#include "input/sources/capture_service.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

namespace nrv::ui {
namespace {

using MainScreenTest = testing::MainScreenFixture;

TEST_F(MainScreenTest, EachPhaseHasItsBody) {
  MainBody& body = *screen_->body();
  // The application state has not been set, so the startup page is what fresh state shows.
  core::setStatus(state_.uiState, "Initializing renderer...");
  EXPECT_EQ(body.currentPage(), body.startupScreen());
  EXPECT_EQ(body.startupScreen()->statusLabel()->text(),
            QStringLiteral("Initializing renderer..."));
  // isHidden() reads the widget's own flag, whatever its parents do, so it tells whether the
  // status itself was switched off.
  EXPECT_TRUE(screen_->titleBar()->titleArea()->status()->isHidden());

  core::setAppState(state_.uiState, core::AppState::main);
  EXPECT_EQ(body.currentPage(), screen_->workingLayout());
  EXPECT_FALSE(screen_->titleBar()->titleArea()->status()->isHidden());

  core::setAppState(state_.uiState, core::AppState::shutdown);
  // Startup and shutdown pages are fed by the same status text; the page being shown decides which
  // label matters.
  core::setStatus(state_.uiState, "Shutting down NDI\u00ae...");
  EXPECT_EQ(body.currentPage(), body.shutdownScreen());
  EXPECT_EQ(body.shutdownScreen()->headline()->text(), QStringLiteral("Shutting down..."));
  EXPECT_EQ(body.shutdownScreen()->statusLabel()->text(),
            QString::fromUtf8("Shutting down NDI\u00ae..."));
  EXPECT_TRUE(screen_->titleBar()->titleArea()->status()->isHidden())
      << "the status text leaves with the main phase";
  // Only the status goes away outside the main phase; the title stays.
  EXPECT_FALSE(screen_->titleBar()->titleArea()->title()->isHidden());
}

TEST_F(MainScreenTest, StartupErrorsShowInTheErrorColourAsPlainText) {
  // The last argument marks the text as an error, which selects the colour checked below.
  core::setStatus(state_.uiState, "ERROR initializing renderer:\n<b>no device</b>", true);
  QLabel* status = screen_->body()->startupScreen()->statusLabel();
  // With automatic format detection a label could render the tags as bold text; plain text keeps
  // messages containing markup literal.
  EXPECT_EQ(status->textFormat(), Qt::PlainText);
  EXPECT_EQ(status->text(), QStringLiteral("ERROR initializing renderer:\n<b>no device</b>"));
  EXPECT_EQ(status->palette().color(QPalette::WindowText), colors::error);
  // A later status without the error flag has to restore the normal colour, so an error does not
  // stick.
  core::setStatus(state_.uiState, "Initializing settings...");
  EXPECT_EQ(status->palette().color(QPalette::WindowText), colors::onSurface);
}

// The limit is the body's width divided by its height: 1300 / 1000 = 1.3 is still wide, while 1299
// / 1000 = 1.299 is narrow. The window is sized through windowForBody() so that the body, not the
// window, has these exact sizes.
TEST_F(MainScreenTest, TheLayoutIsNarrowBelowOnePointThree) {
  core::setAppState(state_.uiState, core::AppState::main);
  WorkingLayout& layout = *screen_->workingLayout();
  window_.resize(windowForBody({1300, 1000}));
  ASSERT_TRUE(testing::waitUntil([&] { return layout.size() == QSize(1300, 1000); }));
  EXPECT_FALSE(layout.isNarrow());
  // Wide: panel 2 shares the top row of the scopes with panel 0, and the square scope sits at the
  // top of the body.
  EXPECT_EQ(layout.scopePanel(2)->geometry().top(), layout.scopePanel(0)->geometry().top());
  EXPECT_EQ(layout.squareScope()->geometry().top(), 0);

  window_.resize(windowForBody({1299, 1000}));
  ASSERT_TRUE(testing::waitUntil([&] { return layout.size() == QSize(1299, 1000); }));
  EXPECT_TRUE(layout.isNarrow());
  EXPECT_GT(layout.scopePanel(2)->geometry().top(), layout.scopePanel(0)->geometry().bottom());
  EXPECT_EQ(layout.squareScope()->geometry().top(), layout.scopePanel(2)->geometry().top());
  // QRect::right() is left + width - 1, so the added 1 means the square scope touches panel 2 with
  // no gap or overlap.
  EXPECT_EQ(layout.squareScope()->geometry().left(), layout.scopePanel(2)->geometry().right() + 1);
}

TEST_F(MainScreenTest, TheAudioMeterTakesItsRoomFromTheWidePanels) {
  core::setAppState(state_.uiState, core::AppState::main);
  WorkingLayout& layout = *screen_->workingLayout();
  window_.resize(windowForBody({1500, 900}));
  ASSERT_TRUE(testing::waitUntil([&] { return layout.size() == QSize(1500, 900); }));
  // Without the meter three panels share the full width: 1500 / 3 = 500.
  EXPECT_EQ(layout.scopePanel(0)->width(), 500);
  EXPECT_TRUE(layout.audioMeter()->isHidden());
  setSettings([](core::AppSettings& s) { s.audioLevelEnabled = true; });
  // The meter takes 125, leaving 1375 / 3 = 458.33 for each panel; the tolerance covers rounding
  // to whole pixels.
  EXPECT_NEAR(layout.scopePanel(0)->width(), (1500 - 125) / 3.0, 1.0);
  EXPECT_FALSE(layout.audioMeter()->isHidden());
  // 1499 is the last pixel column of a 1500-wide layout, so the meter is flush with the right
  // edge.
  EXPECT_EQ(layout.audioMeter()->geometry().right(), 1499);
}

TEST_F(MainScreenTest, SidePanelsOpenWithTheirFlagsAndTheLogPanelNeedsLogging) {
  core::setAppState(state_.uiState, core::AppState::main);
  SidePanelColumn& panels = *screen_->workingLayout()->sidePanels();
  setUi([](core::UIState& ui) { ui.showSettings = true; });
  ASSERT_TRUE(
      testing::waitUntil([&] { return panels.reveal(SidePanel::settings)->width() == 250; }, 2000));

  // Logging goes off before the panel is requested, so the panel never has a reason to start
  // opening.
  setSettings([](core::AppSettings& s) { s.enableLogging = false; });
  setUi([](core::UIState& ui) { ui.showLogs = true; });
  // There is no event to poll for when nothing should happen, so a fixed wait gives a wrongly
  // opening panel time to show.
  QTest::qWait(300);
  EXPECT_EQ(panels.reveal(SidePanel::logs)->width(), 0) << "no log panel while logging is off";
  // showLogs is still set, so enabling logging must open the panel without a second request.
  setSettings([](core::AppSettings& s) { s.enableLogging = true; });
  ASSERT_TRUE(
      testing::waitUntil([&] { return panels.reveal(SidePanel::logs)->width() == 500; }, 2000));
  // The settings panel, 250 wide, is still open: the column takes the maximum of 250 and 500, not
  // their sum of 750.
  EXPECT_EQ(panels.width(), 500) << "the column is as wide as its widest panel";
}

TEST_F(MainScreenTest, EscapeInsideAPanelClosesIt) {
  core::setAppState(state_.uiState, core::AppState::main);
  SidePanelColumn& panels = *screen_->workingLayout()->sidePanels();
  auto* field = new QLineEdit;
  panels.setPanelContent(SidePanel::colourFilter, field);
  setUi([](core::UIState& ui) { ui.showFilterMenu = true; });
  ASSERT_TRUE(testing::waitUntil(
      [&] { return panels.reveal(SidePanel::colourFilter)->width() == 350; }, 2000));
  // A widget receives keyboard focus only in an active window, so activation has to finish before
  // setFocus().
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  field->setFocus();
  // The key goes to the field inside the panel, so closing has to work while a child has the
  // focus.
  QTest::keyClick(field, Qt::Key_Escape);
  // The flag clears at once, while the panel needs time to slide shut; hence a direct check here
  // and a polled one below.
  EXPECT_FALSE(state_.uiState.value().showFilterMenu);
  ASSERT_TRUE(testing::waitUntil(
      [&] { return panels.reveal(SidePanel::colourFilter)->width() == 0; }, 2000));
}

TEST_F(MainScreenTest, ToolbarRoomAndFrameBrowserAnimateWithTheirFlags) {
  core::setAppState(state_.uiState, core::AppState::main);
  PictureColumn& column = *screen_->workingLayout()->pictureColumn();
  // The starting height with the toolbar expanded, which is the default state this test relies on.
  EXPECT_EQ(column.toolbarRoom()->height(), 50);
  setUi([](core::UIState& ui) {
    ui.isToolbarExpanded = false;
    ui.showFrameBrowser = true;
  });
  // Checked before the event loop runs again, so the animation has started but cannot have
  // finished.
  EXPECT_TRUE(column.toolbarRoom()->isAnimating());
  ASSERT_TRUE(testing::waitUntil([&] { return column.toolbarRoom()->height() == 0; }, 2000));
  ASSERT_TRUE(testing::waitUntil([&] { return column.frameBrowser()->height() == 100; }, 2000));
  EXPECT_EQ(column.timecodePlaceholder()->text(), QStringLiteral("--:--:--:---"));
}

TEST_F(MainScreenTest, FullscreenFollowsTheFlagAndTheWindowManager) {
  screen_->fullscreen().toggleFullscreen();
  // The flag is set within the call, but the window system applies the change later, so the
  // window's own state is polled.
  EXPECT_TRUE(state_.uiState.value().isFullscreen);
  ASSERT_TRUE(testing::waitUntil([&] { return window_.isFullScreen(); }));
  EXPECT_FALSE(screen_->content()->resizeBorder().isShown());
  EXPECT_TRUE(screen_->titleBar()->minimizeButton()->isHidden());

  // The window leaves fullscreen by itself (a key of the window manager): the flag follows.
  window_.showNormal();
  ASSERT_TRUE(testing::waitUntil([&] { return !state_.uiState.value().isFullscreen; }));
  EXPECT_TRUE(screen_->content()->resizeBorder().isShown());
  EXPECT_FALSE(screen_->titleBar()->maximizeButton()->isHidden());

  // Toggling twice comes back to the window with its border and buttons.
  screen_->fullscreen().toggleFullscreen();
  // Waiting here makes the second toggle start from a window that is really fullscreen, not from
  // one still changing.
  ASSERT_TRUE(testing::waitUntil([&] { return window_.isFullScreen(); }));
  screen_->fullscreen().toggleFullscreen();
  ASSERT_TRUE(testing::waitUntil([&] { return !window_.isFullScreen(); }));
  EXPECT_TRUE(screen_->content()->resizeBorder().isShown());
  EXPECT_FALSE(screen_->titleBar()->minimizeButton()->isHidden());
}

TEST_F(MainScreenTest, ShortcutsActOnlyWhileTheApplicationRuns) {
  int presses = 0;
  // The shortcut itself knows nothing about phases. Any blocking therefore has to come from the
  // screen it is attached to.
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_S), screen_->shortcutHost());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, [&] { ++presses; });
  // A shortcut with window context fires only in the active window; without this wait a count of 0
  // would prove nothing.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  QTest::keyClick(&window_, Qt::Key_S);
  EXPECT_EQ(presses, 0) << "loading";
  core::setAppState(state_.uiState, core::AppState::main);
  QTest::keyClick(&window_, Qt::Key_S);
  EXPECT_EQ(presses, 1) << "main";
  core::setAppState(state_.uiState, core::AppState::shutdown);
  // The counter is cumulative, so staying at 1 means this press was not delivered.
  QTest::keyClick(&window_, Qt::Key_S);
  EXPECT_EQ(presses, 1) << "shutdown";
}

TEST_F(MainScreenTest, TitleStatusShowsTheSourceAndItsStatistics) {
  core::setAppState(state_.uiState, core::AppState::main);
  TextRunsLabel& status = *screen_->titleBar()->titleArea()->status();
  // No name, size or timing has been set, so this pins down the text for empty values, including
  // its zero padding.
  EXPECT_EQ(
      status.text(),
      QStringLiteral("  -  No Source 0 x 0  -  000.0/0.0fps 00.00ms avg: 00.00ms 00.00fps (max)"));
  // The angle brackets must come through unchanged in the status text.
  sourceName_.set(std::string("Studio <A>"));
  state_.sourceStats.update([](core::SourceStats s) {
    s.frameSize = {1920, 1080};
    s.frameRate = 25.0;
    return s;
  });
  state_.frameTiming.update([](core::FrameTiming t) {
    // About 25.64 frames per second, yet the expected text has 025.0, so the display is not a
    // plain rounding to one decimal, which would give 025.6.
    t.frameRate = 1'000'000.0 / 39'000.0;
    t.lastRenderDuration = std::chrono::microseconds(7500);
    // 8000 microseconds appear as 08.00ms, and the maximum rate follows from them: 1,000,000 /
    // 8000 = 125 frames per second.
    t.averageRenderUs = 8000.0;
    return t;
  });
  EXPECT_EQ(
      status.text(),
      QStringLiteral(
          "  -  Studio <A> 1920 x 1080  -  025.0/25.0fps 07.50ms avg: 08.00ms 125.00fps (max)"));
  EXPECT_EQ(status.runs().back().colour, QColor(0x75, 0xFF, 0x75, 167)) << "keeping up: green";
  // Clearing the name brings back the fallback text but leaves the size, because name and
  // statistics are held separately.
  sourceName_.set(std::nullopt);
  EXPECT_TRUE(status.text().startsWith(QStringLiteral("  -  No Source 1920 x 1080")));
}

TEST_F(MainScreenTest, TheCloseButtonRunsShutdownOnceAndASecondCloseIsIgnored) {
  int shutdownRuns = 0;
  // Keeps the completion callback, so shutdown stays pending until the test calls it and the state
  // in between can be examined.
  std::function<void()> finishShutdown;
  core::MainWindowManager manager(
      window_, core::logService(), state_.uiState,
      core::MainWindowManagerOptions{{}, {}, [&](std::function<void()> done) {
                                       ++shutdownRuns;
                                       // The shutdown handler switches the application state
                                       // itself; the page change checked after the click comes
                                       // from here.
                                       core::setAppState(state_.uiState, core::AppState::shutdown);
                                       finishShutdown = std::move(done);
                                     }});
  manager.initMainWindowManager();
  core::setAppState(state_.uiState, core::AppState::main);
  QAbstractButton* close = screen_->titleBar()->closeButton();
  QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
  EXPECT_EQ(shutdownRuns, 1);
  EXPECT_EQ(screen_->body()->currentPage(), screen_->body()->shutdownScreen());
  EXPECT_TRUE(window_.isVisible()) << "the window waits for shutdown";

  QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
  // Closes the window directly instead of through the button, so both ways of asking are covered
  // while shutdown is pending.
  window_.close();  // a close from the window manager, too
  EXPECT_EQ(shutdownRuns, 1) << "a second close request while shutting down is ignored";
  EXPECT_TRUE(window_.isVisible());

  ASSERT_TRUE(finishShutdown);
  finishShutdown();
  // Only the completion callback lets the window disappear, and that final close must not start
  // shutdown again.
  ASSERT_TRUE(testing::waitUntil([&] { return !window_.isVisible(); }));
  EXPECT_EQ(shutdownRuns, 1);
}

TEST(MainScreenSetup, TheProgramsWindowGetsTheThemeAndTheScreenAsItsBody) {
  // Declared first so that it is destroyed last, after everything below that may still use the
  // temporary home.
  nrv::testing::TempHome home;
  core::StateHolders holders;
  imaging::TextureRegistry textures;
  input::CaptureServiceRegistry captures;
  core::MainWindow window;
  SourceNameHolder sourceName;
  // Declared after the window and the holders, so the screen is destroyed before the objects it
  // was given.
  const std::unique_ptr<MainScreen> screen =
      installMainScreen(*qApp, window, holders, textures, captures, sourceName);
  EXPECT_EQ(window.body(), screen->content());
  // QFontInfo reports the font actually in use, not the one requested, so a font that failed to
  // load would show up here.
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Open Sans"));
  // A default-constructed QLocale is the application's default locale, which affects how numbers
  // and dates are formatted.
  EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
  // The screen follows the holders it was given.
  core::setStatus(holders.uiState, "Initializing settings...");
  EXPECT_EQ(screen->body()->startupScreen()->statusLabel()->text(),
            QStringLiteral("Initializing settings..."));
}

}  // namespace
}  // namespace nrv::ui
