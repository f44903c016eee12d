// The shortcuts overview: every entry of the table with its caps, icon and label, two or three
// to a row by the width, and its close button and key. Grabbed to PNG for a reviewer.
#include "ui/dialogs/keyboard_shortcuts/keyboard_shortcuts_dialog.h"
#include "ui/controls/tests/wait_until.h"
#include "ui/dialogs/keyboard_shortcuts/key_cap.h"
#include "ui/dialogs/keyboard_shortcuts/shortcut_overview_opener.h"
#include "ui/shortcuts/shortcut_table.h"
#include "ui/theme/app_theme.h"
#include "ui/toolbar/tests/screenshot_path.h"
#include "ui/toolbar/toolbar_button.h"

#include "core/testing/temp_home.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace nrv::ui {
namespace {

using testing::screenshotPath;

// findChildren lists the children of an entry in the order they were added, so the caps come back
// from left to right.
QStringList capsOf(QWidget* entry) {
  QStringList caps;
  for (KeyCap* cap : entry->findChildren<KeyCap*>()) caps << cap->text();
  return caps;
}

// An entry holds several labels: any plus signs, the icon and, added last, the description. That
// is why the last one is taken.
QString labelOf(QWidget* entry) {
  const QList<QLabel*> labels = entry->findChildren<QLabel*>();
  return labels.isEmpty() ? QString() : labels.back()->text();
}

class KeyboardShortcutsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    applyApplicationTheme(*qApp);
    // The opener halves this window's width, so the content width of 800 expected in the opener
    // test comes from the 1600 set here.
    window_.resize(1600, 900);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  nrv::testing::TempHome home_;
  QWidget window_;
  core::Observable<core::UIState> ui_;
};

TEST_F(KeyboardShortcutsDialogTest, ListsEveryShortcutWithItsCapsAndLabel) {
  // The width is passed in directly, so the layout under test does not depend on window_.
  KeyboardShortcutsDialog dialog(1600);
  ASSERT_EQ(dialog.entries().size(), shortcutTable().size());
  // The fixed indices pin the order of the table as well as its texts: a shortcut inserted before
  // one of them shifts the checks that follow.
  EXPECT_EQ(capsOf(dialog.entries()[0]), QStringList{QStringLiteral("F1")});
  EXPECT_EQ(labelOf(dialog.entries()[0]), QStringLiteral("Toggle Toolbar"));
  EXPECT_EQ(capsOf(dialog.entries()[3]), QStringList{QStringLiteral("⌫")});
  EXPECT_EQ(labelOf(dialog.entries()[3]), QStringLiteral("Disable Still Overlay"));
  EXPECT_EQ(labelOf(dialog.entries()[18]), QStringLiteral("Toggle Logs (when logging enabled)"));
  // Three characters give 2 x 3 + 25 = 31; the next check confirms that a cap inside an entry
  // really gets that width and the fixed height of 25.
  EXPECT_EQ(KeyCap::widthFor(QStringLiteral("F11")), 31);
  EXPECT_EQ(dialog.entries()[20]->findChild<KeyCap*>()->size(), QSize(31, 25));
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_TRUE(
      dialog.grab().toImage().save(screenshotPath(QStringLiteral("keyboard_shortcuts.png"))));
}

TEST_F(KeyboardShortcutsDialogTest, RowsHoldThreeEntriesFromSevenHundredPixelsOn) {
  struct WidthCase {
    int available;
    int content;
    int columns;
  };
  // The two middle cases sit on either side of the threshold: 1400 / 2 = 700 gives three columns,
  // 1398 / 2 = 699 gives two. The entry widths come out as 266, 233, 349 and 200, rounded down.
  for (const WidthCase c : {WidthCase{1600, 800, 3}, WidthCase{1400, 700, 3},
                            WidthCase{1398, 699, 2}, WidthCase{800, 400, 2}}) {
    KeyboardShortcutsDialog dialog(c.available);
    EXPECT_EQ(dialog.contentWidth(), c.content) << c.available;
    EXPECT_EQ(dialog.columnCount(), c.columns) << c.available;
    // The width is fixed when the entry is built, so it can be read without showing the dialog.
    EXPECT_EQ(dialog.entries()[0]->width(), c.content / c.columns) << c.available;
  }
}

TEST_F(KeyboardShortcutsDialogTest, TheOpenerKeepsTheFlagWhileOpenAndOpensOnlyOne) {
  ShortcutOverviewOpener opener(&window_, ui_);
  opener.openShortcutOverview();
  KeyboardShortcutsDialog* first = opener.dialog();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ui_.value().showKeyboardShortcuts);
  EXPECT_EQ(first->contentWidth(), 800);
  opener.openShortcutOverview();  // the settings menu's entry pressed again
  EXPECT_EQ(opener.dialog(), first);

  QTest::mouseClick(first->closeButton(), Qt::LeftButton);
  // isOpen() turns false only when the closed dialog has been deleted, which happens later in the
  // event loop, so the test has to wait for it.
  ASSERT_TRUE(testing::waitUntil([&] { return !opener.isOpen(); }));
  EXPECT_FALSE(ui_.value().showKeyboardShortcuts);

  opener.toggleShortcutOverview();
  ASSERT_TRUE(opener.isOpen());
  ASSERT_TRUE(testing::waitUntil([&] { return QApplication::activeWindow() == opener.dialog(); }));
  // QDialog itself answers Escape by calling reject(), so this closes the dialog without the
  // button or the shortcut binding and still has to clear the flag.
  QTest::keyClick(opener.dialog(), Qt::Key_Escape);
  EXPECT_TRUE(testing::waitUntil([&] { return !opener.isOpen(); }));
  EXPECT_FALSE(ui_.value().showKeyboardShortcuts);
}

}  // namespace
}  // namespace nrv::ui
