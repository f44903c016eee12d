// The shortcut tooltip shows its plain text below the pointer once the pointer has rested on the
// owner for the wait, and goes when the pointer leaves.
#include "ui/shortcuts/shortcut_tooltip.h"
#include "ui/controls/tests/wait_until.h"

#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace nrv::ui {
namespace {

TEST(ShortcutTooltip, ShowsAfterTheWaitAndHidesOnLeave) {
  QWidget owner;
  owner.resize(45, 45);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  auto* tooltip = new ShortcutTooltip(&owner, 333);
  tooltip->setText(QStringLiteral("Toggle <b>Zebra</b> [Z]"));

  QTest::mouseMove(&owner, QPoint(20, 20));
  ASSERT_TRUE(testing::waitUntil([&] { return owner.underMouse(); }));
  QElapsedTimer since;
  since.start();
  ASSERT_TRUE(testing::waitUntil([&] { return tooltip->isShowing(); }, 3000));
  EXPECT_GE(since.elapsed(), 300);
  EXPECT_EQ(tooltip->popup()->textFormat(), Qt::PlainText);
  EXPECT_EQ(tooltip->popup()->text(), QStringLiteral("Toggle <b>Zebra</b> [Z]"));
  EXPECT_TRUE(tooltip->popup()->font().bold());
  EXPECT_EQ(tooltip->popup()->font().pixelSize(), 14);

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&owner, &leave);
  EXPECT_FALSE(tooltip->isShowing());
}

}  // namespace
}  // namespace nrv::ui
