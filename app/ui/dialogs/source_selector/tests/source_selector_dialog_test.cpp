// The source selector on the simulated devices under the offscreen platform: its columns and
// empty texts, the search indicator, the filter's order, the camera modes, each way to choose and
// to close, and names shown as they are. The dialog is grabbed to PNG for a reviewer.
#include "simulated_sources.h"
#include "ui/toolbar/tests/screenshot_path.h"

#include "ui/dialogs/source_selector/camera_block.h"
#include "ui/dialogs/source_selector/source_column.h"
#include "ui/dialogs/source_selector/source_dialog_opener.h"
#include "ui/dialogs/source_selector/source_row_button.h"
#include "ui/dialogs/source_selector/source_selector_dialog.h"
#include "ui/shortcuts/shortcut_tooltip.h"
#include "ui/theme/app_theme.h"
#include "ui/toolbar/beta_badge.h"
#include "ui/toolbar/circular_progress.h"
#include "ui/toolbar/clip_reveal.h"
#include "ui/toolbar/toolbar_button.h"

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/testing/temp_home.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace nrv::ui {
namespace {

using testing::screenshotPath;

using testing::simCamera;
using testing::simMode;
using testing::waitUntil;

// Gives the texts from top to bottom as the column shows them. NDI and DeckLink rows are plain row
// buttons, while a camera is a block whose header carries the name; its mode rows are left out.
std::vector<QString> rowTexts(const SourceColumn& column) {
  std::vector<QString> texts;
  for (QWidget* row : column.rows()) {
    if (auto* button = qobject_cast<SourceRowButton*>(row)) texts.push_back(button->rowText());
    if (auto* block = qobject_cast<CameraBlock*>(row)) texts.push_back(block->header()->rowText());
  }
  return texts;
}

class SourceSelectorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { applyApplicationTheme(*qApp); }

  // The opener refers to the services in `sim_`, so it goes while they still exist, and events
  // left pending are then handled before the fixture's members are destroyed.
  void TearDown() override {
    if (opener_) opener_.reset();
    QApplication::processEvents();
  }

  // Each call makes a new opener and destroys the previous one, so a dialog reference from an
  // earlier call must not be used afterwards. The opener gets no parent window.
  SourceSelectorDialog& open() {
    opener_ = std::make_unique<SourceDialogOpener>(nullptr, sim_.services());
    opener_->openSourceDialog();
    SourceSelectorDialog* dialog = opener_->dialog();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    return *dialog;
  }

  // The refresh that follows the first frame, to its end.
  void waitForRefresh(SourceSelectorDialog& dialog) {
    // Waits for the start before the end. The refresh begins after the first frame, so a check for
    // "not searching" alone could pass before anything had begun. A dialog that starts no search
    // of its own would fail here after five seconds.
    ASSERT_TRUE(waitUntil([&] { return dialog.isSearching(); }, 5000));
    ASSERT_TRUE(
        waitUntil([&] { return !dialog.isSearching() && !sim_.ndi().isSearching(); }, 10000));
  }

  // Sends a real mouse press and release near the top left corner, so the click passes through the
  // widget's own event handling and a disabled button does not react.
  void press(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  }

  // The order suits the filter tests: "cam" turns USB Video, Camera A, CAM exactly round, with
  // Camera A in the middle both ways. Camera A has two streams of three modes, so its fourth mode
  // row crosses into the second stream. The cameras reach the lists with the next enumeration.
  static void addCameras() {
    sim::setCameras({
        simCamera(u"USB Video", {{{simMode(mf::MFVideoFormat_YUY2, 640, 480, 30, 1)}}}),
        simCamera(u"Camera A", {{{simMode(mf::MFVideoFormat_NV12, 1920, 1080, 30000, 1001),
                                  simMode(mf::MFVideoFormat_MJPG, 1920, 1080, 30, 1),
                                  simMode(mf::MFVideoFormat_UYVY, 1280, 720, 25, 1)}},
                                {{simMode(mf::MFVideoFormat_RGB24, 640, 480, 30, 1),
                                  simMode(mf::MFVideoFormat_YUY2, 320, 240, 15, 1),
                                  simMode(mf::MFVideoFormat_H264, 3840, 2160, 30, 1)}}}),
        simCamera(u"CAM", {{{simMode(mf::MFVideoFormat_YUY2, 640, 480, 30, 1)}}}),
    });
  }

  // Destroyed in reverse order: the opener, then the simulated services it refers to, then the
  // temporary home.
  nrv::testing::TempHome home_;
  testing::SimulatedSources sim_;
  std::unique_ptr<SourceDialogOpener> opener_;
};

TEST_F(SourceSelectorDialogTest, WithNothingAttachedEveryColumnSaysSoAndStopStillWorks) {
  SourceSelectorDialog& dialog = open();
  EXPECT_EQ(dialog.ndiColumn()->title(), QStringLiteral("NDI®"));
  EXPECT_EQ(dialog.cameraColumn()->title(), QStringLiteral("Cameras"));
  EXPECT_EQ(dialog.deckLinkColumn()->title(), QStringLiteral("BMD DeckLink"));
  // The badge is the parent widget of the column's header, so the cast succeeds when the header is
  // wrapped in one.
  EXPECT_NE(qobject_cast<BetaBadge*>(dialog.cameraColumn()->header()->parentWidget()), nullptr);
  EXPECT_NE(qobject_cast<BetaBadge*>(dialog.deckLinkColumn()->header()->parentWidget()), nullptr);
  EXPECT_EQ(dialog.sourceArea()->size(), QSize(964, 500));
  EXPECT_EQ(dialog.sourceArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  // Catches the search midway, when an empty NDI column reads differently from one whose search
  // has ended. `waitForRefresh` below must still find the search running, because it waits for the
  // start first.
  ASSERT_TRUE(waitUntil([&] { return dialog.isSearching(); }, 5000));
  EXPECT_EQ(dialog.ndiColumn()->emptyText(), QStringLiteral("Searching..."));
  EXPECT_TRUE(dialog.searchIndicator()->isVisible());
  waitForRefresh(dialog);
  EXPECT_FALSE(dialog.searchIndicator()->isVisible());
  for (SourceColumn* column :
       {dialog.ndiColumn(), dialog.cameraColumn(), dialog.deckLinkColumn()}) {
    EXPECT_TRUE(column->isShowingEmpty()) << column->title().toStdString();
    EXPECT_EQ(column->emptyText(), QStringLiteral("No Sources Found"))
        << column->title().toStdString();
  }
  // Opening the dialog refreshed the DeckLink list exactly once, without the refresh button being
  // pressed.
  EXPECT_EQ(sim_.deckLinkEnumerations, 1);

  press(dialog.stopButton());
  EXPECT_TRUE(waitUntil([&] { return !opener_->isOpen(); }));
  ASSERT_EQ(sim_.opened.size(), 1u);
  EXPECT_TRUE(sim_.opened[0].stop);
}

// Resting on the refresh button shows both of its names: "Refresh" for the box around it and
// "Refresh Sources" for the button itself.
TEST_F(SourceSelectorDialogTest, RestingOnRefreshShowsBothItsTooltips) {
  SourceSelectorDialog& dialog = open();
  waitForRefresh(dialog);
  ShortcutTooltip* outer = dialog.refreshTooltip();
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->text(), QStringLiteral("Refresh"));
  EXPECT_EQ(outer->wait_ms(), 333);
  EXPECT_EQ(dialog.refreshButton()->tooltip().text(), QStringLiteral("Refresh Sources"));

  // One move of the mouse has to start both tooltips. The three second limit leaves ample room for
  // the outer one's delay of 333 ms.
  QTest::mouseMove(dialog.refreshButton(), QPoint(20, 20));
  ASSERT_TRUE(waitUntil(
      [&] { return outer->isShowing() && dialog.refreshButton()->tooltip().isShowing(); }, 3000));
  EXPECT_EQ(outer->popup()->text(), QStringLiteral("Refresh"));
}

TEST_F(SourceSelectorDialogTest, ListsWhatTheRefreshFindsAndOrdersItByTheFilter) {
  sim_.addNdiSender("Lobby <b>Cam</b>", "10.0.0.3:5961");
  sim_.addNdiSender("Studio A", "10.0.0.1:5961");
  addCameras();
  sim_.setDeckLinkDevices(
      {{"DeckLink Duo (1)", "DeckLink Duo", 11}, {"DeckLink Duo (2)", "DeckLink Duo", 12}});
  SourceSelectorDialog& dialog = open();
  waitForRefresh(dialog);

  EXPECT_EQ(rowTexts(*dialog.ndiColumn()), (std::vector<QString>{"Lobby <b>Cam</b>", "Studio A"}));
  EXPECT_EQ(rowTexts(*dialog.cameraColumn()),
            (std::vector<QString>{"USB Video", "Camera A", "CAM"}));
  EXPECT_EQ(rowTexts(*dialog.deckLinkColumn()),
            (std::vector<QString>{"DeckLink Duo (1)", "DeckLink Duo (2)"}));

  // Against "cam", "CAM" scores 1.0, "Camera A" 0.5 (both pairs of two, among two and six: 2 * 2 /
  // 8) and "USB Video" 0. The last row stays visible, since the filter orders rows and hides none.
  QTest::keyClicks(dialog.filterField(), QStringLiteral("cam"));
  EXPECT_EQ(rowTexts(*dialog.cameraColumn()),
            (std::vector<QString>{"CAM", "Camera A", "USB Video"}));
  // The markup characters count as ordinary text: two shared pairs, among two and fourteen, give 4
  // / 16 = 0.25, against 0 for "Studio A".
  EXPECT_EQ(rowTexts(*dialog.ndiColumn()).front(), QStringLiteral("Lobby <b>Cam</b>"));
  // The services' own lists keep their order.
  EXPECT_EQ(sim_.services().lists().cameras.front().device.name, "USB Video");

  const QImage shot = dialog.grab().toImage();
  EXPECT_TRUE(shot.save(screenshotPath(QStringLiteral("source_selector.png"))));
}

TEST_F(SourceSelectorDialogTest, ACameraHeaderOpensItsModesAndAModeOpensTheCamera) {
  addCameras();
  SourceSelectorDialog& dialog = open();
  waitForRefresh(dialog);
  QTest::keyClicks(dialog.filterField(),
                   QStringLiteral("cam"));  // "Camera A" second, at service position 1
  // The index here is the place among the sorted blocks, while `position()` is the place in the
  // service's list. The two agree for this camera because the filter leaves the middle one where
  // it was.
  CameraBlock* cameraA = dialog.cameraBlocks().at(1);
  ASSERT_EQ(cameraA->position(), 1);
  ASSERT_EQ(cameraA->modeRows().size(), 6u);
  EXPECT_FALSE(cameraA->isExpanded());
  // The mode rows exist before the block is opened; collapsed, they are held in a reveal of height
  // 0.
  EXPECT_EQ(cameraA->modes()->height(), 0);

  press(cameraA->header());
  // The flag changes with the click, while the height follows by animation. The rows can be
  // pressed reliably once the animation has ended, hence the wait.
  EXPECT_TRUE(cameraA->isExpanded());
  EXPECT_TRUE(cameraA->modes()->isAnimating());
  ASSERT_TRUE(waitUntil([&] { return !cameraA->modes()->isAnimating(); }));
  EXPECT_GT(cameraA->modes()->height(), 0);
  EXPECT_EQ(dialog.expandedCameras(), (std::vector<bool>{false, true, false}));

  std::vector<QString> modes;
  // The rows run through the streams one after the other: rows 0 to 2 are stream 0, rows 3 to 5
  // are stream 1. The rate is the fraction worked out, so 30000 / 1001 reads 29.97.
  for (SourceRowButton* row : cameraA->modeRows()) modes.push_back(row->rowText());
  EXPECT_EQ(modes,
            (std::vector<QString>{"1920 x 1080 29.97 fps NV12", "1920 x 1080 30.00 fps MJPG",
                                  "1280 x 720 25.00 fps UYVY", "640 x 480 30.00 fps RGB24",
                                  "320 x 240 15.00 fps YUY2", "3840 x 2160 30.00 fps H264"}));
  EXPECT_FALSE(cameraA->modeRows()[1]->isEnabled());  // MJPG cannot be chosen
  // Pressing the disabled row must neither close the dialog nor open anything; the single request
  // counted at the end confirms the second part.
  press(cameraA->modeRows()[1]);
  EXPECT_TRUE(opener_->isOpen());

  dialog.grab().toImage().save(screenshotPath(QStringLiteral("source_selector_camera_modes.png")));
  press(cameraA->modeRows()[3]);  // the fourth mode: stream 1, media type 0
  ASSERT_TRUE(waitUntil([&] { return !opener_->isOpen(); }));
  ASSERT_EQ(sim_.opened.size(), 1u);
  // Device 1, stream 1, media type 0: row 3 less the three rows of stream 0 leaves 0 within stream
  // 1.
  EXPECT_EQ(sim_.opened[0].camera, (input::CameraSourceKey{1, 1, 0}));
}

TEST_F(SourceSelectorDialogTest, ACameraListedAfterTheRefreshStaysCollapsed) {
  SourceSelectorDialog& dialog = open();
  waitForRefresh(dialog);
  // The refresh ended with no cameras and so left no expansion flags. The cameras added next
  // arrive by another route, through the watched lists.
  ASSERT_TRUE(dialog.expandedCameras().empty());
  addCameras();
  bool listed = false;
  sim_.services().enumerateCameraDevices([&] { listed = true; });  // not the dialog's refresh
  // Waits for the blocks as well as the callback, as the callback alone does not show that the
  // dialog has rebuilt its column.
  ASSERT_TRUE(waitUntil([&] { return listed && dialog.cameraBlocks().size() == 3; }));
  press(dialog.cameraBlocks().at(0)->header());
  EXPECT_FALSE(dialog.cameraBlocks().at(0)->isExpanded());
}

TEST_F(SourceSelectorDialogTest, ASenderFoundLaterLeavesTheCameraColumnAsItIs) {
  addCameras();
  SourceSelectorDialog& dialog = open();
  waitForRefresh(dialog);
  press(dialog.cameraBlocks().at(1)->header());
  // A QPointer turns null when its object is destroyed, so it can tell whether the column kept
  // this very block or replaced it with one that looks the same.
  const QPointer<CameraBlock> opening(dialog.cameraBlocks().at(1));
  sim_.addNdiSender("Found Later", "10.0.0.7:5961");
  press(dialog.refreshButton());
  ASSERT_TRUE(waitUntil(
      [&] { return rowTexts(*dialog.ndiColumn()) == std::vector<QString>{"Found Later"}; }, 10000));
  // The refresh folds the cameras back (a fresh set of flags), but the block is the same one.
  ASSERT_FALSE(opening.isNull());
  EXPECT_FALSE(opening->isExpanded());
}

TEST_F(SourceSelectorDialogTest, ChoosingASenderOrADeviceOpensItAndCloses) {
  sim_.addNdiSender("Studio A", "10.0.0.1:5961");
  sim_.addNdiSender("Studio B", "10.0.0.2:5961");
  // The id is wider than 32 bits; cut to 32 it would read 1, and the check at the end would fail.
  sim_.setDeckLinkDevices({{"DeckLink 8K Pro", "DeckLink 8K", 0x7F00000001LL}});
  SourceSelectorDialog& dialog = open();
  waitForRefresh(dialog);
  // "Studio B" scores 1.0 and "Studio A" 5/6, so row 0 now shows the sender at position 1 of the
  // service's list. Row and position differ, which the check of `ndiPosition` relies on.
  QTest::keyClicks(dialog.filterField(), QStringLiteral("studio b"));
  ASSERT_EQ(rowTexts(*dialog.ndiColumn()).front(), QStringLiteral("Studio B"));
  press(qobject_cast<QAbstractButton*>(dialog.ndiColumn()->rows().front()));
  ASSERT_TRUE(waitUntil([&] { return !opener_->isOpen(); }));
  ASSERT_EQ(sim_.opened.size(), 1u);
  EXPECT_EQ(sim_.opened[0].ndiPosition, 1);  // its place in the service's list, not the row's

  // The first dialog has closed, and this call replaces its opener. `sim_.opened` carries on
  // across both dialogs, so the DeckLink request is the second entry.
  SourceSelectorDialog& again = open();
  waitForRefresh(again);
  press(qobject_cast<QAbstractButton*>(again.deckLinkColumn()->rows().front()));
  ASSERT_TRUE(waitUntil([&] { return !opener_->isOpen(); }));
  ASSERT_EQ(sim_.opened.size(), 2u);
  EXPECT_EQ(sim_.opened[1].deckLinkPersistentId, 0x7F00000001LL);
}

TEST_F(SourceSelectorDialogTest, NamesFromTheNetworkArePaintedAsTheyAre) {
  // Holds both a tag and an entity: read as markup, the tag would vanish and "&amp;" would shrink
  // to "&".
  sim_.addNdiSender("<img src=x>&amp;", "10.0.0.1:5961");
  SourceSelectorDialog& dialog = open();
  waitForRefresh(dialog);
  auto* row = qobject_cast<SourceRowButton*>(dialog.ndiColumn()->rows().at(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->rowText(), QStringLiteral("<img src=x>&amp;"));
  // Painted as runs, never handed to a label that might read it as markup.
  EXPECT_TRUE(row->findChildren<QLabel*>().isEmpty());
}

TEST_F(SourceSelectorDialogTest, ClosingLeavesNothingOpenedAndASecondOpenIsIgnored) {
  SourceSelectorDialog& dialog = open();
  // Lets the test see the dialog actually destroyed, and not merely hidden, after it is closed.
  const QPointer<SourceSelectorDialog> first(&dialog);
  opener_->openSourceDialog();
  EXPECT_EQ(opener_->dialog(), first.data());

  press(dialog.closeButton());
  ASSERT_TRUE(waitUntil([&] { return !opener_->isOpen() && first.isNull(); }));
  EXPECT_TRUE(sim_.opened.empty());

  std::vector<std::string> crumbs;
  for (const auto& crumb : core::crashReporter().breadcrumbs()) {
    if (crumb.category == "ui.interaction") crumbs.push_back(crumb.message);
  }
  // Guards the index `size() - 2` below. The last two entries are compared, not the whole list,
  // because the reporter may also hold breadcrumbs from before this test.
  ASSERT_GE(crumbs.size(), 2u);
  EXPECT_EQ(crumbs[crumbs.size() - 2], "Opening source dialog");
  EXPECT_EQ(crumbs.back(), "Closed source dialog");
}

TEST_F(SourceSelectorDialogTest, SClosesTheDialogUnlessTypedIntoTheFilter) {
  SourceSelectorDialog& dialog = open();
  // Key handling depends on focus, which needs an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::keyClicks(dialog.filterField(), QStringLiteral("s"));
  EXPECT_EQ(dialog.filterField()->text(), QStringLiteral("s"));
  EXPECT_TRUE(opener_->isOpen());

  // Takes the focus out of the filter, so that the same key now acts as the shortcut and is not
  // typed.
  dialog.setFocus();
  QTest::keyClick(&dialog, Qt::Key_S);
  EXPECT_TRUE(waitUntil([&] { return !opener_->isOpen(); }));
}

TEST_F(SourceSelectorDialogTest, AnEarlierDialogsSearchIsNotDoubledAndStillShows) {
  // Counts searches by the log line written at each start. The test compares two counts and not a
  // fixed number, as the history may hold earlier entries.
  const auto searchesStarted = [] {
    int count = 0;
    for (const core::LogEntry& entry : core::logService().history()) {
      if (entry.text == "Started Source Isolate") ++count;
    }
    return count;
  };
  SourceSelectorDialog& first = open();
  // The first dialog is closed while its search is under way; the search belongs to the service
  // and runs on without the dialog.
  ASSERT_TRUE(waitUntil([&] { return sim_.ndi().isSearching(); }, 5000));
  press(first.closeButton());
  ASSERT_TRUE(waitUntil([&] { return !opener_->isOpen(); }));
  const int started = searchesStarted();

  sim_.addNdiSender("Late Sender", "10.0.0.5:5961");
  // The second dialog starts no NDI search, so `waitForRefresh` cannot be used. A rise in this
  // count is the sign that its refresh ran.
  const int enumerations = sim_.deckLinkEnumerations;
  SourceSelectorDialog& second = open();
  ASSERT_TRUE(waitUntil([&] { return sim_.deckLinkEnumerations > enumerations; },
                        5000));        // its refresh ran
  EXPECT_FALSE(second.isSearching());  // it started no search of its own
  // The earlier search may have ended by now, so the indicator is checked only while it still
  // runs. It follows the service's search, whereas `isSearching()` speaks of the dialog's own.
  if (sim_.ndi().isSearching()) {
    EXPECT_TRUE(second.searchIndicator()->isVisible());
  }
  // The earlier search finds the late sender, and the dialog shows it and the search's end.
  ASSERT_TRUE(waitUntil(
      [&] { return rowTexts(*second.ndiColumn()) == std::vector<QString>{"Late Sender"}; }, 10000));
  ASSERT_TRUE(waitUntil([&] { return !sim_.ndi().isSearching(); }, 10000));
  EXPECT_TRUE(waitUntil([&] { return !second.searchIndicator()->isVisible(); }));
  EXPECT_EQ(searchesStarted(), started);
}

}  // namespace
}  // namespace nrv::ui
