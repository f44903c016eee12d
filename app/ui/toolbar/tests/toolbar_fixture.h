/*
 * Each test starts on a screen already in the main phase with an active window, because set-up
 * sets AppState::main and waits for activation before the body runs. Clicks and keys go through
 * QTest to the real widgets, and what comes out is collected in vectors and counters for the test
 * to compare. The feature's callbacks capture this fixture, so the feature is built after the base
 * set-up and destroyed before the base tear-down.
 */
#pragma once
// The main screen in the application's window with the toolbar, the shortcuts and their dialogs
// put in as the program does, on the simulated sources. The capture workers' messages, the
// peaking updates, the still requests and the render-change announcements are recorded.
#include "ui/dialogs/source_selector/tests/simulated_sources.h"
#include "ui/main/tests/main_screen_fixture.h"
#include "ui/toolbar/toolbar.h"
#include "ui/toolbar/toolbar_button.h"
#include "ui/toolbar/toolbar_feature.h"

#include "core/events/event_bus.h"
#include "core/log/log_service.h"

#include <QTest>

#include <memory>
#include <vector>

namespace nrv::ui::testing {

class ToolbarFixture : public MainScreenFixture {
 protected:
  void SetUp() override {
    MainScreenFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // feature would be built on a screen that may not exist.
    if (HasFatalFailure()) return;
    state_.settings.setPeakingUpdateSender(
        [this](const core::PeakingUpdate& update) { peakingUpdates_.push_back(update); });
    ToolbarFeatureContext context{
        state_,
        textures_,
        core::logService(),
        sim_.services(),
        [this](const input::CaptureControl& message) { sent_.push_back(message); },
        [this] { ++stillRequests_; }};
    feature_ = std::make_unique<ToolbarFeature>(*screen_, &window_, std::move(context));
    // Subscribed after the feature is built, so nothing announced during its construction is
    // counted.
    core::subscribeEvent(state_.displaySettingsChanged, renderChanged_);
    core::setAppState(state_.uiState, core::AppState::main);
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    core::logService().resetUnseenCounters();
  }

  void TearDown() override {
    core::unsubscribeEvent(state_.displaySettingsChanged, renderChanged_);
    feature_.reset();
    MainScreenFixture::TearDown();
  }

  Toolbar& toolbar() { return feature_->toolbar(); }
  ToolbarButton& button(ToolbarButtonId id) { return *toolbar().button(id); }

  void click(ToolbarButtonId id) {
    ToolbarButton& target = button(id);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(target.isVisible()) << static_cast<int>(id);
    QTest::mouseClick(&target, Qt::LeftButton, {}, target.rect().center());
  }

  void key(Qt::Key key) { QTest::keyClick(&window_, key); }

  testing::SimulatedSources sim_;
  std::unique_ptr<ToolbarFeature> feature_;
  std::vector<input::CaptureControl> sent_;
  std::vector<core::PeakingUpdate> peakingUpdates_;
  int stillRequests_ = 0;
  int renderChanges_ = 0;
  core::EventHandler renderChanged_ =
      core::makeEventHandler([this](const core::AppEventArgs&) { ++renderChanges_; });
};

}  // namespace nrv::ui::testing
