#pragma once
// The main screen in the application's main window, prepared as the program prepares it
// (frameless, translucent, 1280 x 720), with state holders of its own (config.json in a
// temporary folder), its own texture registry and channel, and its own capture services, which the
// screen's controls reach.
#include "ui/controls/tests/wait_until.h"
#include "ui/main/main_screen.h"
#include "ui/main/window/window_content.h"
#include "ui/theme/app_theme.h"

#include <QApplication>

#include "core/state/ui_state_operations.h"
#include "core/testing/temp_home.h"
#include "core/window/main_window.h"
#include "core/window/window_preparation.h"
#include "imaging/textures/texture_interface.h"
#include "input/sources/capture_service.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nrv::ui::testing {

class MainScreenFixture : public ::testing::Test {
 protected:
  // The log file of the run (the log service is the process's) goes to a temporary home.
  static void SetUpTestSuite() { home_ = std::make_unique<nrv::testing::TempHome>(); }
  static void TearDownTestSuite() { home_.reset(); }
  static inline std::unique_ptr<nrv::testing::TempHome> home_;

  void SetUp() override {
    applyApplicationTheme(*qApp);
    screen_ = std::make_unique<MainScreen>(
        MainScreenContext{
            state_, registry(), sourceName_,
            [this](const input::CaptureControl& m) { captures_.sendCaptureControl(m); }},
        &window_);
    window_.setBody(screen_->content());
    core::prepareMainWindow(window_);
    window_.move(0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  void TearDown() override { state_.settings.waitForSaves(); }

  // The texture slots the screen shows, the test's own; rendered frames reach them through
  // textureChannel_.
  imaging::TextureRegistry& registry() { return textures_; }

  void setUi(auto change) {
    state_.uiState.update([&](core::UIState next) {
      change(next);
      return next;
    });
  }
  void setSettings(auto change) {
    state_.settings.update([&](core::AppSettings next) {
      change(next);
      return next;
    });
  }
  // The window size that leaves the body `body` below the title bar, inside the border.
  static QSize windowForBody(QSize body) { return body + QSize(8, 8 + 32); }

  QTemporaryDir supportDir_;
  core::StateHolders state_{[this] { return std::optional<QString>(supportDir_.path()); }};
  imaging::TextureRegistry textures_;
  imaging::TextureInterface textureChannel_{textures_};
  input::CaptureServiceRegistry captures_;
  SourceNameHolder sourceName_;
  core::MainWindow window_;
  std::unique_ptr<MainScreen> screen_;  // after the window: the screen goes first
};

}  // namespace nrv::ui::testing
