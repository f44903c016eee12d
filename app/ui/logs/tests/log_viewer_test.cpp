/*
 * Runs the log viewer on a real log service and reads back the text, character colours and button
 * state it shows. Each test calls makeLog() first, logs or changes something, and then relies on
 * rebuild(), a filter change or the viewer's timer to refresh the lines. The folder opener is
 * replaced by one that records the path, so no file manager is started.
 */
#include "ui/logs/log_viewer.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>

#include "core/log/log_service.h"
#include "ui/controls/tests/wait_until.h"

namespace nrv::ui {
namespace {

using core::LogLevel;
using core::LogServices;

class LogViewerTest : public ::testing::Test {
 protected:
  // A log of its own, in memory unless given a folder.
  void makeLog(bool withFolder) {
    core::LogServiceOptions options;
    options.console = nullptr;
    if (withFolder) {
      const std::filesystem::path folder =
          std::filesystem::path(dir_.path().toStdString()) / "logs";
      // The path is copied into the callback, since the log may call it after makeLog() has
      // returned.
      options.logsFolder = [folder] { return folder; };
    }
    viewer_.reset();  // a viewer listens to its log: it goes first
    log_ = std::make_unique<core::LogService>(std::move(options));
    viewer_ = std::make_unique<LogViewer>(*log_, ui_, [this](const std::filesystem::path& folder) {
      opened_.push_back(folder);
      return true;
    });
    viewer_->resize(500, 700);
  }

  // The lines shown, without the version header the log starts with.
  QStringList lines() const {
    QStringList shown = viewer_->body()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Keeps the lines that open with a bracket, so further lines of a message that spans several
    // are dropped.
    shown.removeIf([](const QString& line) { return !line.startsWith(QLatin1Char('[')); });
    // Removed only when it comes first, so if a filter already hides the header no other entry is
    // lost in its place.
    if (!shown.isEmpty() && shown.front().contains(QStringLiteral("] AppVersion")))
      shown.removeFirst();
    return shown;
  }

  // The colour of the character at `column` of the line that ends with `ending`.
  QColor colorAt(const QString& ending, int column) const {
    for (QTextBlock block = viewer_->body()->document()->begin(); block.isValid();
         block = block.next()) {
      if (!block.text().endsWith(ending)) continue;
      QTextCursor cursor(block);
      // charFormat() describes the character before the cursor, so the cursor goes one past the
      // wanted column: column 0 is read from position + 1.
      cursor.setPosition(block.position() + column + 1);
      return cursor.charFormat().foreground().color();
    }
    // No line ended that way. A default QColor is invalid and equals none of the expected colours,
    // so the comparison fails.
    return {};
  }

  QTemporaryDir dir_;
  core::Observable<core::UIState> ui_;
  // The viewer refers to the log and the UI state, so it is declared after both and destroyed
  // before them.
  std::unique_ptr<core::LogService> log_;
  std::unique_ptr<LogViewer> viewer_;
  std::vector<std::filesystem::path> opened_;
};

TEST_F(LogViewerTest, EachEntryIsOneLineWithItsTagsAndTimeAndNoColourEscapes) {
  makeLog(false);
  log_->logInfo("plain info", LogServices::main);
  log_->logFatal("\x1B[31mred\x1B[0m alert", LogServices::gfx,
                 core::LoggedError(core::NRVError{"x", ""}));
  log_->logSuccess("done", LogServices::api);
  viewer_->rebuild();
  const QStringList shown = lines();
  // An assertion rather than an expectation, because the checks below index into the list.
  ASSERT_GE(shown.size(), 3) << viewer_->body()->toPlainText().toStdString();
  const QRegularExpression time(QStringLiteral(R"(\[\d\d:\d\d:\d\d\] )"));
  EXPECT_TRUE(shown[0].startsWith(QStringLiteral("[INFO] [MAIN] ["))) << shown[0].toStdString();
  EXPECT_TRUE(shown[0].contains(time));
  EXPECT_TRUE(shown[0].endsWith(QStringLiteral("] plain info")));
  EXPECT_TRUE(shown[1].startsWith(QStringLiteral("[FATAL] [GFX] [")));
  EXPECT_TRUE(shown[1].contains(QStringLiteral("] red alert"))) << "escapes removed";
  EXPECT_FALSE(viewer_->body()->toPlainText().contains(QChar(0x1B)));
  EXPECT_TRUE(shown.back().startsWith(QStringLiteral("[SUCC] [API] [")));

  // Colours: an info tag keeps the default (white); fatal is 0xFFF44336; modules their own.
  EXPECT_EQ(colorAt(QStringLiteral("plain info"), 1), QColor(Qt::white));
  // "[INFO] [" fills columns 0 to 7, so column 8 is the first letter of the module tag. "[SUCC] ["
  // is just as long, so the same column works for API.
  EXPECT_EQ(colorAt(QStringLiteral("plain info"), 8), QColor::fromRgba(0xFF9E9E9E));  // MAIN
  EXPECT_EQ(colorAt(QStringLiteral("done"), 1), QColor::fromRgba(0xFFC3E885));        // SUCC
  EXPECT_EQ(colorAt(QStringLiteral("done"), 8), QColor::fromRgba(0xFFFF6F00));        // API
  EXPECT_EQ(colorAt(QStringLiteral("done"), 0), QColor(Qt::white)) << "brackets are white";
}

TEST_F(LogViewerTest, FatalTagsAreRed) {
  makeLog(false);
  log_->logFatal("end of the world", LogServices::gfx);
  viewer_->rebuild();
  for (QTextBlock block = viewer_->body()->document()->begin(); block.isValid();
       block = block.next()) {
    if (!block.text().startsWith(QStringLiteral("[FATAL]"))) continue;
    QTextCursor cursor(block);
    // Two past the start of the block reads column 1, the F of FATAL; column 0 is the bracket,
    // which is not red.
    cursor.setPosition(block.position() + 2);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor::fromRgba(0xFFF44336));
    return;
  }
  // Reached only when the loop found no fatal line; without it the test would pass having checked
  // nothing.
  FAIL() << "no fatal line";
}

TEST_F(LogViewerTest, MarkupInAMessageIsShownAsItsCharacters) {
  makeLog(false);
  // Read as HTML, the tags would turn into formatting and &amp; into a single character, so the
  // line would no longer end with this exact text.
  log_->logInfo("<b>bold</b> &amp; <img src=x>", LogServices::ndi);
  viewer_->rebuild();
  ASSERT_FALSE(lines().isEmpty());
  EXPECT_TRUE(lines().back().endsWith(QStringLiteral("] <b>bold</b> &amp; <img src=x>")));
}

TEST_F(LogViewerTest, LevelAndModuleFiltersChooseTheLines) {
  makeLog(false);
  log_->logInfo("i-main", LogServices::main);
  log_->logWarning("w-cam", LogServices::camera);
  log_->logError("e-cam", LogServices::camera);
  log_->logWarning("w-dec", LogServices::decklink);
  const auto messages = [this] {
    QStringList kept;
    for (const QString& line : lines()) {
      // Splitting at "] " puts level, module and time in sections 0 to 2, so the message starts at
      // section 3: "[INFO] [MAIN] [12:00:00] i-main" gives "i-main". The second call cuts off
      // anything from "Message:" on and changes nothing when that is absent.
      kept.push_back(
          line.section(QStringLiteral("] "), 3).section(QStringLiteral("Message:"), 0, 0));
    }
    return kept;
  };
  // No rebuild() call is needed in this test: both setters act on the widgets, whose change
  // signals rebuild the list.
  viewer_->setLevelShown(LogLevel::info, false);
  EXPECT_EQ(messages(), (QStringList{"w-cam", "e-cam", "w-dec"}));
  viewer_->setModuleFilter(LogServices::camera);
  EXPECT_EQ(messages(), (QStringList{"w-cam", "e-cam"}));
  viewer_->setLevelShown(LogLevel::error, false);
  EXPECT_EQ(messages(), (QStringList{"w-cam"}));
  viewer_->setModuleFilter(std::nullopt);
  viewer_->setLevelShown(LogLevel::info, true);
  viewer_->setLevelShown(LogLevel::error, true);
  // Only the last four are compared, so entries listed before the test's own do not matter.
  EXPECT_EQ(messages().mid(messages().size() - 4),
            (QStringList{"i-main", "w-cam", "e-cam", "w-dec"}));
}

TEST_F(LogViewerTest, NewEntriesAppearWhileShown) {
  makeLog(false);
  viewer_->show();
  // The viewer schedules a rebuild for a new entry only while it is visible, so the entry must not
  // be logged before this.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_.get()));
  log_->logInfo("arrived later", LogServices::audio);
  // Polls because the line appears only after the viewer's 100 ms delay; rebuild() is deliberately
  // not called, as the timer is what is being tested.
  EXPECT_TRUE(testing::waitUntil(
      [&] { return viewer_->body()->toPlainText().contains("arrived later"); }, 2000));
}

TEST_F(LogViewerTest, TheFolderButtonIsThereOnlyWhenTheLogHasAFolderAndOpensIt) {
  makeLog(false);
  // A child of a hidden window is never visible, so without show() the next check would pass
  // whatever the button's state.
  viewer_->show();
  EXPECT_FALSE(viewer_->openFolderButton()->isVisible()) << "a log kept in memory has no folder";

  makeLog(true);
  viewer_->show();
  // Waits for the log to report its folder, then rebuilds, because the button's visibility is set
  // only there.
  ASSERT_TRUE(testing::waitUntil([&] { return log_->logsFolder().has_value(); }, 2000));
  viewer_->rebuild();
  ASSERT_TRUE(viewer_->openFolderButton()->isVisible());
  QTest::mouseClick(viewer_->openFolderButton(), Qt::LeftButton);
  ASSERT_EQ(opened_.size(), 1U);
  EXPECT_EQ(opened_.front(), *log_->logsFolder());
}

TEST_F(LogViewerTest, CloseHidesTheLogs) {
  makeLog(false);
  // Starts with the flag on, so the final false has to come from the click.
  ui_.update([](core::UIState s) {
    s.showLogs = true;
    return s;
  });
  QTest::mouseClick(viewer_->closeButton(), Qt::LeftButton);
  EXPECT_FALSE(ui_.value().showLogs);
}

}  // namespace
}  // namespace nrv::ui
