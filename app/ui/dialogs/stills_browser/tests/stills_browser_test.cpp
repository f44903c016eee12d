/*
 * Drives the browser, its pop-up, its tiles and the export through simulated clicks and keys,
 * against a real stills library in a temporary home. Results that arrive later, such as loaded
 * lists, thumbnails and written files, are awaited with waitUntil(), while direct effects of a
 * click are checked at once. Launching programs and showing files are replaced by lambdas that
 * record their arguments. The tile's fade and the two helpers that open folders or reveal files
 * have tests without the browser fixture.
 */
#include "ui/dialogs/stills_browser/stills_browser.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ui/controls/floating_message.h"
#include "ui/controls/open_folder_button.h"
#include "ui/controls/reveal_file.h"
#include "ui/controls/tests/wait_until.h"
#include "ui/dialogs/stills_browser/export_save_dialog.h"
#include "ui/dialogs/stills_browser/new_folder_popup.h"
#include "ui/dialogs/stills_browser/still_actions.h"
#include "ui/dialogs/stills_browser/still_tile.h"

#include "core/events/event_bus.h"
#include "core/state/state_holders.h"
#include "core/testing/temp_home.h"
#include "imaging/renderer/reference_overlay_worker.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/stills/reference_still.h"
#include "imaging/stills/stills_library.h"

namespace nrv::ui {
namespace {

namespace fs = std::filesystem;
using testing::waitUntil;

// Without NRV_BUILD_DIR the libraries are looked for in "bin" under the current directory.
fs::path builtLibraries() {
  const char* buildDir = std::getenv("NRV_BUILD_DIR");
  return fs::path(buildDir != nullptr ? buildDir : ".") / "bin";
}

// UYVY takes 2 bytes a pixel, so 16 x 9 pixels need 288 bytes. The values climb from 60 to 179 and
// start again: byte 119 is 179 and byte 120 is 60.
imaging::ReferenceFrame uyvyFrame() {
  std::vector<std::uint8_t> bytes(16 * 9 * 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(60 + i % 120);
  return imaging::ReferenceFrame{
      16,
      9,
      nrv_rocl_pixfmt_uyvy_422,
      std::chrono::system_clock::now(),
      std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)),
      nullptr};
}

// The order of the members matters. Each is built from those above it: root_ from home_, overlay_
// from textures_, reference_ from state_ and overlay_. browser_ comes last, so it is destroyed
// first, while the objects it refers to still exist.
class StillsBrowserTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite builds a fixture.
  static void SetUpTestSuite() { imaging::testing::startRendererOnMainThread(); }

  nrv::testing::TempHome home_;
  QTemporaryDir config_;
  core::StateHolders state_{[this]() -> std::optional<QString> { return config_.path(); }};
  fs::path root_{home_.documents() / "NorvantaPRO" / "stills"};
  imaging::StillsLibrary stills_{imaging::StillsLibrary::Options{root_, builtLibraries()}};
  imaging::testing::TestTextures textures_;
  imaging::ReferenceOverlayWorker overlay_{textures_.channel, builtLibraries()};
  core::AppEvent& displayChanged_ = state_.displaySettingsChanged;
  imaging::ReferenceStill reference_{state_, overlay_, displayChanged_};
  StillsBrowser browser_{stills_, reference_, state_};

  void SetUp() override {
    browser_.resize(900, 100);
    browser_.show();
    // The tests check visibility and geometry and send mouse events, so the window has to be on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser_));
  }

  QStringList folderNames() const {
    QStringList names;
    for (int i = 0; i < browser_.folderList()->count(); ++i)
      names << browser_.folderList()->itemText(i);
    return names;
  }
};

TEST_F(StillsBrowserTest, AnEmptyRootOffersANewFolderAndAnEmptyFolderShowsNoFrames) {
  EXPECT_TRUE(browser_.addFolderButton()->isEnabled());
  EXPECT_FALSE(browser_.openFolderButton()->isVisible()) << "no folder is selected";
  EXPECT_EQ(browser_.folderList()->currentIndex(), -1);
  EXPECT_EQ(browser_.folderList()->placeholderText(), "Select Directory");

  QTest::mouseClick(browser_.addFolderButton(), Qt::LeftButton);
  NewFolderPopup& popup = *browser_.newFolderPopup();
  ASSERT_TRUE(popup.isVisible());
  EXPECT_EQ(popup.nameField()->placeholderText(), "Enter Directory Name");
  EXPECT_FALSE(popup.confirmButton()->isEnabled()) << "nothing typed";
  // Typing emits textChanged, which enables the button that is clicked next.
  QTest::keyClicks(popup.nameField(), "Grade");
  QTest::mouseClick(popup.confirmButton(), Qt::LeftButton);
  EXPECT_FALSE(popup.isVisible()) << "created and closed";
  // Nothing is awaited here: the folder, the refilled list and the new selection must all be in
  // place when the click returns. Only the list of stills is loaded later.
  EXPECT_TRUE(fs::is_directory(root_ / "Grade"));
  EXPECT_EQ(folderNames(), QStringList{"Grade"});
  EXPECT_EQ(browser_.folderList()->currentText(), "Grade");
  EXPECT_TRUE(browser_.openFolderButton()->isEnabled());
  ASSERT_TRUE(waitUntil([&] {
    return browser_.stripText()->text() == "No Frames" &&
           browser_.stripPage() == browser_.stripText();
  }));

  // The same name again: the pop-up stays and says why.
  QTest::mouseClick(browser_.addFolderButton(), Qt::LeftButton);
  // This also relies on openBeside() emptying the field; with the old text left in it, the name
  // would be "GradeGrade" and no error would come.
  QTest::keyClicks(popup.nameField(), "Grade");
  QTest::keyClick(popup.nameField(), Qt::Key_Return);
  EXPECT_TRUE(popup.isVisible());
  EXPECT_TRUE(popup.errorLabel()->isVisible());
  EXPECT_EQ(popup.errorLabel()->text(), "Directory already exists");
  // A name that would leave the root is refused and nothing is made.
  popup.nameField()->setText("../Outside");
  QTest::keyClick(popup.nameField(), Qt::Key_Return);
  EXPECT_TRUE(popup.isVisible());
  // From root_, "../Outside" would be a sibling of the root, so that is the place to look.
  EXPECT_FALSE(fs::exists(root_.parent_path() / "Outside"));
  popup.hide();
}

TEST_F(StillsBrowserTest, TilesShowThumbnailsAndATapShowsTheStillAsTheReference) {
  stills_.createFolder("Grade");
  bool saved = false;
  stills_.saveReferenceFrame(uyvyFrame(),
                             [&](std::optional<fs::path> file) { saved = file.has_value(); });
  // The answer to the save and the reload of the strip are separate events, so the wait asks for
  // both.
  ASSERT_TRUE(waitUntil([&] { return saved && browser_.tiles().size() == 1; }, 10000));
  StillTile* tile = browser_.tiles().front();
  // The tile is fetched anew on each check and again afterwards, so the test does not depend on a
  // pointer taken before a reload.
  ASSERT_TRUE(waitUntil([&] { return !browser_.tiles().front()->thumbnail().isNull(); }, 30000))
      << "the thumbnail is rendered and shown";
  tile = browser_.tiles().front();
  // The thumbnail has a fixed size: the 16 x 9 frame is scaled up to 160 x 90.
  EXPECT_EQ(tile->thumbnail().size(), QSize(160, 90));
  EXPECT_FALSE(tile->isActive());

  QTest::mouseClick(tile, Qt::LeftButton);
  ASSERT_TRUE(reference_.selected().value());
  EXPECT_EQ(reference_.selected().value()->file, tile->file());
  EXPECT_TRUE(state_.viewOptions.value().overlayEnabled);
  EXPECT_TRUE(tile->isActive());
  // The still remains selected here; the change of the view options alone has to reach
  // markActiveTile().
  state_.viewOptions.update([](core::ViewOptions options) {
    options.overlayEnabled = false;
    return options;
  });
  EXPECT_FALSE(tile->isActive()) << "active only while the overlay is on";
}

TEST_F(StillsBrowserTest, AFolderDeletedFromOutsideLeavesTheList) {
  stills_.createFolder("A");
  stills_.createFolder("B");
  // A new folder becomes the selected one, so after A and B the list stands on B.
  ASSERT_EQ(browser_.folderList()->currentText(), "B");
  // The folder is removed on disk without a call to the library, which has to notice it by itself.
  // fs::remove() works here because the folder is empty.
  fs::remove(root_ / "B");
  ASSERT_TRUE(waitUntil([&] { return folderNames() == QStringList{"A"}; }));
  // The selection falls back to the folder that is left.
  EXPECT_EQ(browser_.folderList()->currentText(), "A");
}

TEST_F(StillsBrowserTest, EscapeClosesTheBrowser) {
  // The flag is set first, so that the false at the end can only come from the key.
  state_.uiState.update([](core::UIState ui) {
    ui.showFrameBrowser = true;
    return ui;
  });
  browser_.setFocus();
  QTest::keyClick(&browser_, Qt::Key_Escape);
  EXPECT_FALSE(state_.uiState.value().showFrameBrowser);
}

TEST(OpenFolderButton, OpensAnExistingFolderWithXdgOpenAndNoShell) {
  QTemporaryDir dir;
  QString program;
  QStringList arguments;
  // The lambda stands in for the launcher and records the call, so no program starts.
  OpenFolderButton button(nullptr, [&](const QString& p, const QStringList& a) {
    program = p;
    arguments = a;
  });
  // Quotes, a semicolon and spaces in the name would show up in the recorded argument if the path
  // were split or quoted on its way.
  const fs::path folder = fs::path(dir.path().toStdString()) / "it's a \"folder\"; rm -rf";
  button.setFolder(folder);
  EXPECT_FALSE(button.isEnabled()) << "not there yet";
  fs::create_directory(folder);
  // The folder is set a second time now that it exists, and the button becomes enabled.
  button.setFolder(folder);
  ASSERT_TRUE(button.isEnabled());
  EXPECT_EQ(button.toolTip(), "Open Folder in Explorer");
  button.click();
  EXPECT_EQ(program, "xdg-open");
  EXPECT_EQ(arguments, QStringList{QString::fromStdString(folder.string())})
      << "the path is one argument, as it is";
}

// The save dialog the export button opened (it deletes itself once it closes).
QFileDialog* openSaveDialog(QWidget& browser) {
  QFileDialog* dialog = nullptr;
  // A closed dialog may still exist under the same name until the event loop deletes it, so the
  // wait also asks for a visible one. If no dialog turns up, the result is null and the caller's
  // ASSERT_NE ends the test.
  waitUntil([&] {
    dialog = browser.findChild<QFileDialog*>(QStringLiteral("exportSaveDialog"));
    return dialog != nullptr && dialog->isVisible();
  });
  return dialog;
}

TEST_F(StillsBrowserTest, TheActiveTileExportsItsStillAndRemovesItFromTheOverlay) {
  stills_.createFolder("Grade");
  bool saved = false;
  stills_.saveReferenceFrame(uyvyFrame(),
                             [&](std::optional<fs::path> file) { saved = file.has_value(); });
  ASSERT_TRUE(waitUntil([&] { return saved && browser_.tiles().size() == 1; }, 10000));
  StillActions& actions = browser_.stillActions();
  QToolButton* remove = actions.removeButton();
  QToolButton* exportButton = actions.exportButton();
  EXPECT_FALSE(remove->isVisible()) << "only the active tile has the buttons";
  StillTile* tile = browser_.tiles().front();
  QTest::mouseClick(tile, Qt::LeftButton);
  ASSERT_TRUE(tile->isActive());
  ASSERT_TRUE(remove->isVisible());
  ASSERT_TRUE(exportButton->isVisible());
  // Both rectangles are in the coordinates of the row, because the buttons are siblings of the
  // tile, so they can be compared directly.
  EXPECT_TRUE(tile->geometry().contains(remove->geometry()));
  EXPECT_TRUE(tile->geometry().contains(exportButton->geometry()));
  EXPECT_LT(remove->geometry().center().x(), tile->geometry().center().x()) << "top left";
  EXPECT_LT(remove->geometry().center().y(), tile->geometry().center().y());
  EXPECT_GT(exportButton->geometry().center().x(), tile->geometry().center().x()) << "bottom right";
  EXPECT_GT(exportButton->geometry().center().y(), tile->geometry().center().y());

  // The save dialog: the formats' filter, no suggested name, modal; cancelling shows nothing.
  QTest::mouseClick(exportButton, Qt::LeftButton);
  QFileDialog* dialog = openSaveDialog(browser_);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->nameFilters(),
            QStringList{"Images (*.png *.jpg *.bmp *.jpeg *.gif *.tiff *.tga)"});
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
  // With nothing suggested, the dialog may report either an empty entry or the directory it stands
  // in, and both are accepted.
  EXPECT_TRUE(dialog->selectedFiles().value(0).isEmpty() ||
              QFileInfo(dialog->selectedFiles().value(0)).isDir())
      << "no suggested name";
  dialog->reject();
  // Nothing should happen, so there is no condition to wait for; the event loop gets 50 ms in
  // which a wrong message could appear.
  QTest::qWait(50);
  EXPECT_TRUE(actions.message() == nullptr || !actions.message()->isShowing());

  // A name typed in capitals is written as the format it names, and the message says where.
  QTemporaryDir target;
  const fs::path file = fs::path(target.path().toStdString()) / "graded.PNG";
  QTest::mouseClick(exportButton, Qt::LeftButton);
  dialog = openSaveDialog(browser_);
  ASSERT_NE(dialog, nullptr);
  dialog->selectFile(QString::fromStdString(file.string()));
  // accept() is protected in QFileDialog but public in QDialog, hence the cast. It is virtual, so
  // QFileDialog's own version still runs and emits fileSelected.
  static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  // message() is null until the first outcome that is not a cancel, so the pointer is tested
  // before it is used.
  ASSERT_TRUE(
      waitUntil([&] { return actions.message() && actions.message()->isShowing(); }, 30000));
  // The reference stays good for the later exports, since they reuse the same message.
  FloatingMessage& message = *actions.message();
  EXPECT_EQ(message.text(), "Frame exported to " + QString::fromStdString(file.string()));
  EXPECT_EQ(message.background(), QColor(0x4C, 0xAF, 0x50));
  EXPECT_EQ(message.width(), 400);
  ASSERT_TRUE(message.actionButton()->isVisible());
  EXPECT_EQ(message.actionButton()->text(), "Reveal in Explorer");
  EXPECT_EQ(QImageReader(QString::fromStdString(file.string())).format(), "png");
  // The export has the size of the frame, 16 x 9, not that of the thumbnail.
  EXPECT_EQ(QImage(QString::fromStdString(file.string())).size(), QSize(16, 9));

  // "Reveal in Explorer" asks the file manager to show the file, and the message goes.
  QString shown;
  // A message keeps the revealer it was shown with, so the new one takes effect only with the next
  // export.
  actions.setRevealer(FileRevealer{[&](const QString& url) {
                                     shown = url;
                                     return true;
                                   },
                                   {}});
  QTest::mouseClick(exportButton, Qt::LeftButton);
  dialog = openSaveDialog(browser_);
  ASSERT_NE(dialog, nullptr);
  const fs::path second = fs::path(target.path().toStdString()) / "second.tga";
  dialog->selectFile(QString::fromStdString(second.string()));
  static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  // The first message may still be showing, so the wait looks at the text, which changes only when
  // the second export is done.
  ASSERT_TRUE(waitUntil([&] { return message.text().endsWith("second.tga"); }, 30000));
  QTest::mouseClick(message.actionButton(), Qt::LeftButton);
  EXPECT_EQ(shown, QUrl::fromLocalFile(QString::fromStdString(second.string())).toString());
  // The message is hidden again, which lets the next wait use isShowing() alone.
  EXPECT_FALSE(message.isShowing());

  // A failed export says so.
  QTest::mouseClick(exportButton, Qt::LeftButton);
  dialog = openSaveDialog(browser_);
  ASSERT_NE(dialog, nullptr);
  // The name has no extension and so names no format; the export has to fail and leave no file
  // behind.
  dialog->selectFile(
      QString::fromStdString((fs::path(target.path().toStdString()) / "noext").string()));
  static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  ASSERT_TRUE(waitUntil([&] { return message.isShowing(); }, 30000));
  EXPECT_EQ(message.text(), "Error exporting frame");
  EXPECT_EQ(message.background(), QColor(0xF4, 0x43, 0x36));
  EXPECT_FALSE(message.actionButton()->isVisible());
  EXPECT_FALSE(fs::exists(fs::path(target.path().toStdString()) / "noext"));

  // Remove: no still is selected, the overlay is off, the buttons go.
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_FALSE(reference_.selected().value().has_value());
  EXPECT_FALSE(state_.viewOptions.value().overlayEnabled);
  EXPECT_FALSE(tile->isActive());
  EXPECT_FALSE(remove->isVisible());
}

TEST(RevealInFileManager, ShowsTheNormalisedFileOrOpensItsFolderWithNoShell) {
  // The "." and the doubled slash vanish, and "exports/.." cancels out.
  EXPECT_EQ(normalisedPath("/stills/./graded//exports/../still.png"),
            fs::path("/stills/graded/still.png"));
  std::vector<QString> shown;
  QString program;
  QStringList arguments;
  // Returning false reports that no file manager showed the file, which leads to the second
  // function, the launcher.
  const FileRevealer noFileManager{[&](const QString& url) {
                                     shown.push_back(url);
                                     return false;
                                   },
                                   [&](const QString& p, const QStringList& a) {
                                     program = p;
                                     arguments = a;
                                   }};
  revealInFileManager("/stills/a b/../it's; rm -rf ~.png", noFileManager);
  ASSERT_EQ(shown.size(), 1u);
  // "a b/.." is resolved before the URL is made, so the file lies directly in /stills, and that is
  // also the folder opened below.
  EXPECT_EQ(shown.front(), QUrl::fromLocalFile("/stills/it's; rm -rf ~.png").toString());
  EXPECT_EQ(program, "xdg-open");
  EXPECT_EQ(arguments, QStringList{"/stills"}) << "the folder, as one argument";
}

}  // namespace
}  // namespace nrv::ui

namespace nrv::ui {
namespace {

TEST(StillTileTest, TheFrameColourMovesToEachNewColourOverTheAnimation) {
  StillTile tile(std::filesystem::path("/stills/20270101/20270101_054331.nrvstill.gz"));
  // With focus, the resting colour would be the darker blue with full alpha, and the waits for
  // alpha 0 would never end well.
  tile.setFocusPolicy(Qt::NoFocus);  // the frame of a focused tile is another colour
  tile.resize(tile.sizeHint());
  tile.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tile));
  QEvent leave(QEvent::Leave);  // wherever the pointer is, it is not over the tile
  QCoreApplication::sendEvent(&tile, &leave);
  // The test starts from a settled, transparent frame, so the change that follows is the only one
  // running.
  ASSERT_TRUE(testing::waitUntil([&] { return tile.frameColour().alpha() == 0; }, 2000));
  const QColor blue(0x15, 0x65, 0xE6);
  tile.setActive(true);
  EXPECT_EQ(tile.targetFrameColour(), blue);
  // Read directly after setActive(), before the event loop has had a chance to advance the fade to
  // its end.
  EXPECT_NE(tile.frameColour(), blue) << "the change is animated, not a jump";
  ASSERT_TRUE(testing::waitUntil([&] { return tile.frameColour() == blue; }, 2000));
  tile.setActive(false);
  ASSERT_TRUE(testing::waitUntil([&] { return tile.frameColour().alpha() == 0; }, 2000));
}

}  // namespace
}  // namespace nrv::ui
