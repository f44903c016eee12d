#pragma once
// The main screen in a frameless, translucent top-level window, as the program shows it, with
// state holders of its own (config.json in a temporary folder) and its own texture registry.
#include "ui/controls/tests/wait_until.h"
#include "ui/main/main_screen.h"
#include "ui/main/window/window_content.h"
#include "ui/theme/app_theme.h"

#include <QApplication>

#include "core/state/ui_state_operations.h"

#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace nrv::ui::testing {

class MainScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    applyApplicationTheme(*qApp);
    window_.setWindowFlag(Qt::FramelessWindowHint);
    window_.setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(&window_);
    layout->setContentsMargins(0, 0, 0, 0);
    screen_ = std::make_unique<MainScreen>(MainScreenContext{state_, registry(), sourceName_}, &window_);
    layout->addWidget(screen_->content());
    window_.setGeometry(0, 0, 1280, 720);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  void TearDown() override { state_.settings.waitForSaves(); }

  // The texture slots the screen shows: a registry of the test's own unless a test needs the
  // application's (where the texture channel puts rendered frames).
  virtual imaging::TextureRegistry& registry() { return textures_; }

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
  SourceNameHolder sourceName_;
  QWidget window_;
  std::unique_ptr<MainScreen> screen_;
};

}  // namespace nrv::ui::testing
