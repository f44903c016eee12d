#include "ui/dialogs/stills_browser/stills_browser.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ui/controls/open_folder_button.h"
#include "ui/controls/tests/wait_until.h"
#include "ui/dialogs/stills_browser/new_folder_popup.h"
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

fs::path builtLibraries() {
  const char* buildDir = std::getenv("NRV_BUILD_DIR");
  return fs::path(buildDir != nullptr ? buildDir : ".") / "bin";
}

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

class StillsBrowserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { imaging::testing::startRendererOnMainThread(); }

  nrv::testing::TempHome home_;
  QTemporaryDir config_;
  core::StateHolders state_{[this]() -> std::optional<QString> { return config_.path(); }};
  fs::path root_{home_.documents() / "NorvantaPRO" / "stills"};
  imaging::StillsLibrary stills_{imaging::StillsLibrary::Options{root_, builtLibraries()}};
  imaging::testing::TestTextures textures_;
  imaging::ReferenceOverlayWorker overlay_{textures_.channel, builtLibraries()};
  core::AppEvent& displayChanged_ = core::displaySettingsChangedEvent();
  imaging::ReferenceStill reference_{state_, overlay_, displayChanged_};
  StillsBrowser browser_{stills_, reference_, state_};

  void SetUp() override {
    browser_.resize(900, 100);
    browser_.show();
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
  QTest::keyClicks(popup.nameField(), "Grade");
  QTest::mouseClick(popup.confirmButton(), Qt::LeftButton);
  EXPECT_FALSE(popup.isVisible()) << "created and closed";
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
  QTest::keyClicks(popup.nameField(), "Grade");
  QTest::keyClick(popup.nameField(), Qt::Key_Return);
  EXPECT_TRUE(popup.isVisible());
  EXPECT_TRUE(popup.errorLabel()->isVisible());
  EXPECT_EQ(popup.errorLabel()->text(), "Directory already exists");
  // A name that would leave the root is refused and nothing is made.
  popup.nameField()->setText("../Outside");
  QTest::keyClick(popup.nameField(), Qt::Key_Return);
  EXPECT_TRUE(popup.isVisible());
  EXPECT_FALSE(fs::exists(root_.parent_path() / "Outside"));
  popup.hide();
}

TEST_F(StillsBrowserTest, TilesShowThumbnailsAndATapShowsTheStillAsTheReference) {
  stills_.createFolder("Grade");
  bool saved = false;
  stills_.saveReferenceFrame(uyvyFrame(),
                             [&](std::optional<fs::path> file) { saved = file.has_value(); });
  ASSERT_TRUE(waitUntil([&] { return saved && browser_.tiles().size() == 1; }, 10000));
  StillTile* tile = browser_.tiles().front();
  ASSERT_TRUE(waitUntil([&] { return !browser_.tiles().front()->thumbnail().isNull(); }, 30000))
      << "the thumbnail is rendered and shown";
  tile = browser_.tiles().front();
  EXPECT_EQ(tile->thumbnail().size(), QSize(160, 90));
  EXPECT_FALSE(tile->isActive());

  QTest::mouseClick(tile, Qt::LeftButton);
  ASSERT_TRUE(reference_.selected().value());
  EXPECT_EQ(reference_.selected().value()->file, tile->file());
  EXPECT_TRUE(state_.viewOptions.value().overlayEnabled);
  EXPECT_TRUE(tile->isActive());
  state_.viewOptions.update([](core::ViewOptions options) {
    options.overlayEnabled = false;
    return options;
  });
  EXPECT_FALSE(tile->isActive()) << "active only while the overlay is on";
}

TEST_F(StillsBrowserTest, AFolderDeletedFromOutsideLeavesTheList) {
  stills_.createFolder("A");
  stills_.createFolder("B");
  ASSERT_EQ(browser_.folderList()->currentText(), "B");
  fs::remove(root_ / "B");
  ASSERT_TRUE(waitUntil([&] { return folderNames() == QStringList{"A"}; }));
  EXPECT_EQ(browser_.folderList()->currentText(), "A");
}

TEST_F(StillsBrowserTest, EscapeClosesTheBrowser) {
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
  OpenFolderButton button(nullptr, [&](const QString& p, const QStringList& a) {
    program = p;
    arguments = a;
  });
  const fs::path folder = fs::path(dir.path().toStdString()) / "it's a \"folder\"; rm -rf";
  button.setFolder(folder);
  EXPECT_FALSE(button.isEnabled()) << "not there yet";
  fs::create_directory(folder);
  button.setFolder(folder);
  ASSERT_TRUE(button.isEnabled());
  EXPECT_EQ(button.toolTip(), "Open Folder in Explorer");
  button.click();
  EXPECT_EQ(program, "xdg-open");
  EXPECT_EQ(arguments, QStringList{QString::fromStdString(folder.string())})
      << "the path is one argument, as it is";
}

}  // namespace
}  // namespace nrv::ui

namespace nrv::ui {
namespace {

TEST(StillTileTest, TheFrameColourMovesToEachNewColourOverTheAnimation) {
  StillTile tile(std::filesystem::path("/stills/20270101/20270101_054331.nrvstill.gz"));
  tile.setFocusPolicy(Qt::NoFocus);  // the frame of a focused tile is another colour
  tile.resize(tile.sizeHint());
  tile.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tile));
  QEvent leave(QEvent::Leave);  // wherever the pointer is, it is not over the tile
  QCoreApplication::sendEvent(&tile, &leave);
  ASSERT_TRUE(testing::waitUntil([&] { return tile.frameColour().alpha() == 0; }, 2000));
  const QColor blue(0x15, 0x65, 0xE6);
  tile.setActive(true);
  EXPECT_EQ(tile.targetFrameColour(), blue);
  EXPECT_NE(tile.frameColour(), blue) << "the change is animated, not a jump";
  ASSERT_TRUE(testing::waitUntil([&] { return tile.frameColour() == blue; }, 2000));
  tile.setActive(false);
  ASSERT_TRUE(testing::waitUntil([&] { return tile.frameColour().alpha() == 0; }, 2000));
}

}  // namespace
}  // namespace nrv::ui
