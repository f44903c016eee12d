// The toolbar and the keyboard shortcuts on the real main screen under the offscreen platform:
// every button and its key drive the same state, the overlay, mask and logs buttons come and go
// with their conditions, the capture workers receive the mask and zebra, the logged errors show
// their snack bar and badge, and the dialogs open and close. Grabbed to PNG for a reviewer.
#include "toolbar_fixture.h"
#include "ui/toolbar/tests/screenshot_path.h"

#include "ui/dialogs/keyboard_shortcuts/keyboard_shortcuts_dialog.h"
#include "ui/dialogs/keyboard_shortcuts/shortcut_overview_opener.h"
#include "ui/dialogs/source_selector/source_dialog_opener.h"
#include "ui/dialogs/source_selector/source_selector_dialog.h"
#include "ui/main/layout/working_layout.h"
#include "ui/shortcuts/shortcut_tooltip.h"
#include "ui/toolbar/clip_reveal.h"
#include "ui/toolbar/count_badge.h"
#include "ui/toolbar/error_snack_bar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace nrv::ui {
namespace {

using testing::screenshotPath;

using Id = ToolbarButtonId;
using testing::waitUntil;

class ToolbarTest : public testing::ToolbarFixture {
 protected:
  void shoot(const QString& name) {
    // Handles pending layout and state events first, so the picture shows the toolbar as the last
    // step left it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window_.grab().toImage().save(screenshotPath(name))) << name.toStdString();
  }
};

// The flag is read from the state holders and not from a widget, so a case proves that the press
// reached the shared state. The highlight is checked separately.
struct ToggleCase {
  const char* name;
  Id button;
  Qt::Key key;
  std::function<bool(const core::StateHolders&)> flag;
};

// Each case switches its flag on with the button and off again with the key. That leaves the
// shared fixture as it was, so the cases can run one after another on the same screen.
TEST_F(ToolbarTest, EachButtonAndItsKeyFlipTheSameFlag) {
  const std::vector<ToggleCase> cases{
      {"frame browser", Id::frameBrowser, Qt::Key_B,
       [](const auto& s) { return s.uiState.value().showFrameBrowser; }},
      {"mask", Id::rectangleMask, Qt::Key_R, [](const auto& s) { return s.mask.value().active; }},
      {"alpha grid", Id::alphaGrid, Qt::Key_A,
       [](const auto& s) { return s.viewOptions.value().alphaGrid; }},
      {"zebra", Id::zebra, Qt::Key_Z, [](const auto& s) { return s.viewOptions.value().zebra; }},
      {"false colour", Id::falseColor, Qt::Key_C,
       [](const auto& s) { return s.viewOptions.value().falseColor; }},
      {"timecode", Id::timecode, Qt::Key_T,
       [](const auto& s) { return s.uiState.value().showTimecode; }},
      {"metadata", Id::metadata, Qt::Key_M,
       [](const auto& s) { return s.uiState.value().showMetadata; }},
      {"filter menu", Id::colorFilterMenu, Qt::Key_Y,
       [](const auto& s) { return s.uiState.value().showFilterMenu; }},
      {"colour picker", Id::colorPicker, Qt::Key_P,
       [](const auto& s) { return s.uiState.value().showColorPicker; }},
      {"focus assist", Id::focusAssist, Qt::Key_F,
       [](const auto& s) { return s.settings.value().peakingEnabled; }},
      {"settings", Id::settings, Qt::Key_X,
       [](const auto& s) { return s.uiState.value().showSettings; }},
      {"logs", Id::logs, Qt::Key_O, [](const auto& s) { return s.uiState.value().showLogs; }},
      {"fullscreen", Id::fullscreen, Qt::Key_F11,
       [](const auto& s) { return s.uiState.value().isFullscreen; }},
  };
  for (const ToggleCase& c : cases) {
    // Guards the starting point: if an earlier case left this flag on, the click would switch it
    // off and the later checks would mislead.
    ASSERT_FALSE(c.flag(state_)) << c.name;
    click(c.button);
    // The flag is polled because not every toggle sets it directly. Fullscreen, for one, goes
    // through a collaborator call, and the flag may follow only once events have been handled.
    EXPECT_TRUE(waitUntil([&] { return c.flag(state_); })) << c.name << " by its button";
    EXPECT_EQ(iconColour(button(c.button).state()), toolbar_colors::active) << c.name;
    // The key is sent to the main window, so that window is made active again whatever the press
    // has brought up.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    key(c.key);
    EXPECT_TRUE(waitUntil([&] { return !c.flag(state_); })) << c.name << " by its key";
  }
}

TEST_F(ToolbarTest, TheOverlayButtonsComeWithTheOverlayAndDriveIt) {
  for (Id id : {Id::disableOverlay, Id::splitDirection, Id::flipOverlay})
    EXPECT_FALSE(toolbar().isButtonPresent(id));
  state_.viewOptions.update([](core::ViewOptions v) {
    v.overlayEnabled = true;
    v.overlayMode = core::OverlayMode::opacity;
    return v;
  });
  // Read straight after the update with no waiting, so a change in the holder has to reach the
  // toolbar without a turn of the event loop.
  EXPECT_TRUE(button(Id::disableOverlay).isVisible());
  EXPECT_FALSE(toolbar().isButtonPresent(Id::splitDirection));
  EXPECT_EQ(button(Id::disableOverlay).tooltip().text(),
            QStringLiteral("Disable Overlay [Delete]"));

  key(Qt::Key_D);  // from opacity the key picks a split
  EXPECT_EQ(state_.viewOptions.value().overlayMode, core::OverlayMode::splitVertical);
  ASSERT_TRUE(button(Id::splitDirection).isVisible());
  // Button and key take turns on the same toggle: opacity became splitVertical by the key, the
  // click gives splitHorizontal, and the next key press returns to splitVertical.
  click(Id::splitDirection);
  EXPECT_EQ(state_.viewOptions.value().overlayMode, core::OverlayMode::splitHorizontal);
  key(Qt::Key_D);
  EXPECT_EQ(state_.viewOptions.value().overlayMode, core::OverlayMode::splitVertical);
  click(Id::flipOverlay);
  EXPECT_TRUE(state_.viewOptions.value().overlayFlipped);
  key(Qt::Key_G);
  EXPECT_FALSE(state_.viewOptions.value().overlayFlipped);
  shoot(QStringLiteral("toolbar_overlay.png"));

  click(Id::disableOverlay);
  EXPECT_FALSE(state_.viewOptions.value().overlayEnabled);
  EXPECT_FALSE(toolbar().isButtonPresent(Id::disableOverlay));
  // Only the enabled flag is set again; disabling the overlay left its mode alone. This second
  // round checks the Delete key, as the first checked the button.
  state_.viewOptions.update([](core::ViewOptions v) {
    v.overlayEnabled = true;
    return v;
  });
  key(Qt::Key_Delete);
  EXPECT_FALSE(state_.viewOptions.value().overlayEnabled);
}

TEST_F(ToolbarTest, MaskZebraAndPeakingReachTheCaptureWorkers) {
  click(Id::rectangleMask);
  ASSERT_TRUE(button(Id::resetMask).isVisible());
  click(Id::resetMask);  // no picture yet: the centred third of 1920 x 1080
  // The threshold is changed before zebra is switched on, because the message carries the value
  // found in the settings at the moment of the toggle. The change sends no message of its own.
  state_.settings.update([](core::AppSettings s) {
    s.zebraThreshold = 0.9;
    return s;
  });
  key(Qt::Key_Z);
  click(Id::focusAssist);

  // One message each for mask on, mask moved and zebra on. Focus assist does not go this way: it
  // sends a peaking update through the settings holder.
  ASSERT_EQ(sent_.size(), 3u);
  EXPECT_EQ(std::get<core::MaskState>(sent_[0]), (core::MaskState{core::RectF{}, true}));
  // RectF is given by its edges here: a third of 1920 is 640 and a third of 1080 is 360, so the
  // middle cell runs from 640, 360 to 1280, 720. Resetting keeps the mask active.
  EXPECT_EQ(std::get<core::MaskState>(sent_[1]),
            (core::MaskState{core::RectF{640, 360, 1280, 720}, true}));
  EXPECT_EQ(std::get<input::ZebraChange>(sent_[2]), (input::ZebraChange{true, 0.9}));
  ASSERT_EQ(peakingUpdates_.size(), 1u);
  EXPECT_EQ(peakingUpdates_[0].enabled, true);
  // The switch fills in only the enabled field, which leaves the threshold empty.
  EXPECT_FALSE(peakingUpdates_[0].threshold.has_value());
  // Mask toggle, mask reset, zebra and peaking announce one change each; the threshold update adds
  // none.
  EXPECT_EQ(renderChanges_, 4);

  // The peaking switch is saved with the settings (the fixture waits for the saves at its end).
  const QString configPath = QDir(supportDir_.path()).filePath(QStringLiteral("config.json"));
  // The save may land later than the click, so the file is reopened on each attempt, and a file
  // that does not exist yet counts as not ready.
  EXPECT_TRUE(waitUntil([&] {
    QFile config(configPath);
    return config.open(QIODevice::ReadOnly) &&
           config.readAll().contains("\"peakingEnabled\": true");
  }));
  shoot(QStringLiteral("toolbar_mask.png"));
}

TEST_F(ToolbarTest, CollapsingLeavesOnlyTheToggleAndTheKeysStillWork) {
  EXPECT_EQ(button(Id::toggleToolbar).state().icon, Icon::toolbarCollapse);
  key(Qt::Key_F1);
  EXPECT_FALSE(state_.uiState.value().isToolbarExpanded);
  EXPECT_EQ(button(Id::toggleToolbar).state().icon, Icon::toolbarExpand);
  // The state flips at once but the row narrows over an animation, so its width means something
  // only after the animation has stopped.
  ASSERT_TRUE(waitUntil([&] { return !toolbar().row()->isAnimating(); }));
  EXPECT_EQ(toolbar().row()->width(), 0);
  // The strip the toolbar sits in shrinks with it, so it covers no more of the picture.
  EXPECT_TRUE(waitUntil([&] {
    return screen_->workingLayout()->toolbarStrip()->width() == toolbar().sizeHint().width();
  }));
  // Only the outer margin and the toggle button are left, which is more than one button box but
  // less than two.
  EXPECT_LT(screen_->workingLayout()->toolbarStrip()->width(), 2 * kToolbarButtonBox_px);
  // The button is hidden by the collapsed row and not taken out of the model. The shortcut does
  // not go through the button, so Z still works below.
  EXPECT_FALSE(button(Id::zebra).isVisible());
  EXPECT_TRUE(button(Id::toggleToolbar).isVisible());
  key(Qt::Key_Z);
  EXPECT_TRUE(state_.viewOptions.value().zebra);
  shoot(QStringLiteral("toolbar_collapsed.png"));

  click(Id::toggleToolbar);
  EXPECT_TRUE(state_.uiState.value().isToolbarExpanded);
  ASSERT_TRUE(waitUntil([&] { return !toolbar().row()->isAnimating(); }));
  // Of the twenty buttons the toggle stands outside the row, and the three overlay buttons and
  // resetMask are absent because overlay and mask are off: 20 - 1 - 4 = 15. The 25 is the spacer
  // before the first button.
  EXPECT_EQ(toolbar().row()->width(),
            25 + 15 * kToolbarButtonBox_px);  // the spacer and the shown buttons
  EXPECT_TRUE(button(Id::zebra).isVisible());
}

TEST_F(ToolbarTest, LoggedErrorsShowTheSnackBarAndTheBadgeUntilTheLogsAreSeen) {
  CountBadge& badge = *toolbar().logsBadge();
  EXPECT_FALSE(badge.isBadgeShown());
  // The message contains markup on purpose: it has to come back from the snack bar character for
  // character.
  core::logService().logError("Capture failed: <b>device gone</b>", core::LogServices::decklink);
  EXPECT_TRUE(badge.isBadgeShown());
  EXPECT_EQ(badge.count(), 1u);
  ErrorSnackBar& snack = feature_->snackBar();
  ASSERT_TRUE(snack.isShowing());
  EXPECT_EQ(snack.message(), QStringLiteral("Capture failed: <b>device gone</b>"));
  EXPECT_EQ(snack.width(), kSnackBarWidth_px);
  shoot(QStringLiteral("toolbar_error_snack_bar.png"));

  // Opening the logs from the bar does three things at once: it sets the flag, closes the bar and
  // clears the badge.
  QTest::mouseClick(snack.openLogsButton(), Qt::LeftButton);
  EXPECT_TRUE(state_.uiState.value().showLogs);
  EXPECT_FALSE(snack.isShowing());
  EXPECT_FALSE(badge.isBadgeShown());

  core::logService().logFatal("Renderer lost", core::LogServices::gfx);
  // Counting starts again from zero once the logs were opened, and a fatal entry counts like an
  // error: 1 here, then 2. This holds although showLogs is still set.
  EXPECT_EQ(badge.count(), 1u);
  core::logService().logError("Another", core::LogServices::main);
  EXPECT_EQ(badge.count(), 2u);
}

// A notice with a long path in it (a failed save) is shown whole: the bar is as tall as the
// wrapped text, and the path wraps instead of running past the bar's edge.
TEST_F(ToolbarTest, ALongErrorNoticeIsShownWhole) {
  // The path has no spaces, so wrapping at spaces alone would leave one very long word, which is
  // the hard case for a bar of fixed width.
  const std::string message =
      "Failed to save settings: Could not replace "
      "/home/a_user_with_a_long_name/.config/NorvantaPro/profiles/studio_b_grading_suite/"
      "config.json: Permission denied";
  core::logService().logError(message, core::LogServices::main);
  ErrorSnackBar& snack = feature_->snackBar();
  ASSERT_TRUE(snack.isShowing());
  EXPECT_EQ(snack.message(), QString::fromStdString(message));
  QLabel* text = nullptr;
  for (QLabel* label : snack.findChildren<QLabel*>()) {
    // Looked up by a fragment, so the search does not depend on how the long path is prepared for
    // wrapping in the label.
    if (label->text().contains(QStringLiteral("Permission denied"))) text = label;
  }
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(snack.width(), kSnackBarWidth_px);
  // The minimum width of a wrapping label grows with its longest unbreakable piece, so a minimum
  // above the actual width would mean that the path is cut off at the edge.
  EXPECT_LE(text->minimumSizeHint().width(), text->width()) << "a word runs past the bar";
  EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "lines are cut off";
  // geometry() is in the parent's coordinates, hence the comparison with the parent's rect().
  EXPECT_TRUE(snack.parentWidget()->rect().contains(snack.geometry()));
  shoot(QStringLiteral("toolbar_long_error_snack_bar.png"));
}

TEST_F(ToolbarTest, WithoutLoggingTheLogsButtonGoesButItsKeyStillToggles) {
  state_.settings.update([](core::AppSettings s) {
    s.enableLogging = false;
    return s;
  });
  EXPECT_FALSE(toolbar().isButtonPresent(Id::logs));
  // The badge wraps the logs button in the row, so it has to disappear with it and not stay behind
  // as an empty slot.
  EXPECT_FALSE(toolbar().logsBadge()->isVisible());
  key(Qt::Key_O);
  EXPECT_TRUE(state_.uiState.value().showLogs);
}

TEST_F(ToolbarTest, SelectSourceOpensTheSelectorAndSTogglesIt) {
  SourceDialogOpener& opener = feature_->sourceDialog();
  click(Id::selectSource);
  ASSERT_TRUE(opener.isOpen());
  // The dialog takes the keys while it is the active window, so the test waits for that before
  // sending S to it and not to the main window.
  ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == opener.dialog(); }));
  QTest::keyClick(opener.dialog(), Qt::Key_S);
  EXPECT_TRUE(waitUntil([&] { return !opener.isOpen(); }));

  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  key(Qt::Key_S);
  EXPECT_TRUE(opener.isOpen());
  // Runs the intent without a key press, to show that the same toggle that opens the dialog also
  // closes it.
  feature_->actions().run(ShortcutIntent::toggleSourceSelector);
  EXPECT_TRUE(waitUntil([&] { return !opener.isOpen(); }));
}

TEST_F(ToolbarTest, HOpensAndClosesTheShortcutsOverview) {
  ShortcutOverviewOpener& overview = feature_->shortcutOverview();
  key(Qt::Key_H);
  ASSERT_TRUE(overview.isOpen());
  EXPECT_TRUE(state_.uiState.value().showKeyboardShortcuts);
  EXPECT_EQ(overview.dialog()->contentWidth(), window_.width() / 2);
  ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == overview.dialog(); }));
  // Closed from the overview's own window, which must also clear the flag in the shared state, or
  // the next H would start from a wrong value.
  QTest::keyClick(overview.dialog(), Qt::Key_H);
  EXPECT_TRUE(waitUntil([&] { return !overview.isOpen(); }));
  EXPECT_FALSE(state_.uiState.value().showKeyboardShortcuts);
}

TEST_F(ToolbarTest, NoShortcutActsOutsideTheMainPhase) {
  core::setAppState(state_.uiState, core::AppState::loading);
  key(Qt::Key_Z);
  key(Qt::Key_F1);
  // Other tests see these same flags change immediately after Z and F1, so an unchanged value here
  // means that the key was ignored and is not merely late.
  EXPECT_FALSE(state_.viewOptions.value().zebra);
  EXPECT_TRUE(state_.uiState.value().isToolbarExpanded);
}

TEST_F(ToolbarTest, TheStillButtonIsBusyWhileAStillIsTaken) {
  EXPECT_TRUE(button(Id::saveReferenceFrame).isEnabled());
  click(Id::saveReferenceFrame);
  key(Qt::Key_Q);
  // One request from the click and one from the key. The fixture only counts requests and never
  // marks a capture as running, so the first does not block the second; the test sets that flag
  // itself below.
  EXPECT_EQ(stillRequests_, 2);
  state_.frameCaptureInProgress.set(true);
  EXPECT_TRUE(button(Id::saveReferenceFrame).isShowingProgress());
  click(Id::saveReferenceFrame);
  key(Qt::Key_Q);
  // Requests made during a capture are dropped and not queued, so the count is still 2.
  EXPECT_EQ(stillRequests_, 2);
  state_.frameCaptureInProgress.set(false);
  EXPECT_FALSE(button(Id::saveReferenceFrame).isShowingProgress());
}

TEST_F(ToolbarTest, EveryToolbarIconIsAGlyphOfTheIconFont) {
  const QFontMetrics metrics(iconFont(25));
  for (const ShortcutEntry& entry : shortcutTable()) {
    // A character missing from the font would be drawn from another font or as an empty box, which
    // no state check would notice.
    EXPECT_TRUE(metrics.inFontUcs4(iconGlyph(entry.icon).codePoint)) << entry.label.toStdString();
  }
  // Icons that buttons change to with the state, and a few more, are listed by hand in addition to
  // those named by the shortcut table.
  for (Icon icon : {Icon::toolbarCollapse, Icon::toolbarExpand, Icon::splitTopBottom,
                    Icon::flipLeftRight, Icon::resetMask, Icon::fullscreenExit, Icon::refresh}) {
    EXPECT_TRUE(metrics.inFontUcs4(iconGlyph(icon).codePoint)) << static_cast<int>(icon);
  }
  shoot(QStringLiteral("toolbar.png"));
}

}  // namespace
}  // namespace nrv::ui
