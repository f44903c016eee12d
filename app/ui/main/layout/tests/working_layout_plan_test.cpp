/*
 * Checks the layout plan against positions worked out by hand, with no widgets involved. The cases
 * cover the aspect limit, the wide and the narrow arrangement, the room taken by the audio meter
 * and a body too shallow for its bottom row.
 */
#include "ui/main/layout/working_layout_plan.h"

#include <gtest/gtest.h>

namespace nrv::ui {
namespace {

TEST(WorkingLayoutPlan, NarrowBelowOnePointThreeAndWideAtIt) {
  struct Case {
    QSizeF body;
    bool narrow;
  };
  // 1300 / 1000 sits exactly on the limit and is still wide, because the comparison is strict. The
  // empty body has no ratio and must count as wide without a division by zero.
  for (const Case c : {Case{{1300, 1000}, false}, Case{{1299.9, 1000}, true},
                       Case{{1920, 1080}, false}, Case{{1000, 1000}, true}, Case{{0, 0}, false}}) {
    const WorkingLayoutPlan plan = planWorkingLayout(c.body, false);
    EXPECT_EQ(plan.narrow, c.narrow) << c.body.width() << " x " << c.body.height();
    EXPECT_EQ(plan.scopeColumns, c.narrow ? 2 : 3);
  }
}

TEST(WorkingLayoutPlan, WideLayoutRowsThreePanelsUnderPictureAndSquareScope) {
  const WorkingLayoutPlan plan = planWorkingLayout({1500, 1000}, false);
  const double s = 500.0;
  // 500 * 306 / 600 = 255, so the upper area is 745 high.
  const double row = s * 306.0 / 600.0;
  EXPECT_DOUBLE_EQ(plan.scopeWidth, s);
  for (int i = 0; i < kScopePanelCount; ++i) {
    EXPECT_EQ(plan.scopePanels[i], QRectF(i * s, 1000 - row, s, row)) << i;
  }
  EXPECT_EQ(plan.pictureAndPanels, QRectF(0, 0, 1000, 1000 - row));
  EXPECT_EQ(plan.squareScope, QRectF(1000, 0, 500, 1000 - row));
  EXPECT_FALSE(plan.audioMeter.has_value());
}

TEST(WorkingLayoutPlan, AudioMeterNarrowsTheWidePanelsByAThirdOfItsWidth) {
  const WorkingLayoutPlan without = planWorkingLayout({1500, 1000}, false);
  const WorkingLayoutPlan with = planWorkingLayout({1500, 1000}, true);
  // The panels shrink from 500 to (1500 - 125) / 3 = 458.33. Thirds are not exact in binary, hence
  // the tolerance.
  EXPECT_NEAR(without.scopeWidth - with.scopeWidth, 125.0 / 3.0, 1e-9);
  ASSERT_TRUE(with.audioMeter.has_value());
  EXPECT_DOUBLE_EQ(with.audioMeter->left(), 3 * with.scopeWidth);
  EXPECT_DOUBLE_EQ(with.audioMeter->right(), 1500.0);
  EXPECT_EQ(with.audioMeter->top(), with.scopePanels[0].top());
}

TEST(WorkingLayoutPlan, NarrowLayoutMovesPanelTwoAndTheSquareScopeToASecondRow) {
  const WorkingLayoutPlan plan = planWorkingLayout({1000, 1000}, true);
  const double s = 500.0;
  const double row = s * 306.0 / 600.0;
  EXPECT_DOUBLE_EQ(plan.scopeWidth, s) << "the meter never narrows the narrow layout's panels";
  // Two rows of 255 leave 490 for the upper area.
  const double firstRow = 1000 - 2 * row;
  EXPECT_EQ(plan.scopePanels[0], QRectF(0, firstRow, s, row));
  EXPECT_EQ(plan.scopePanels[1], QRectF(s, firstRow, s, row));
  EXPECT_EQ(plan.scopePanels[2], QRectF(0, firstRow + row, s, row));
  // The square scope is half a panel wide, 500 to 750, and the meter follows from 750 to 875.
  EXPECT_EQ(plan.squareScope, QRectF(s, firstRow + row, s / 2, row));
  ASSERT_TRUE(plan.audioMeter.has_value());
  EXPECT_EQ(*plan.audioMeter, QRectF(1.5 * s, firstRow + row, 125, row));
  EXPECT_EQ(plan.pictureAndPanels, QRectF(0, 0, 1000, firstRow));
}

TEST(WorkingLayoutPlan, AShallowBodyGivesTheUpperAreaNoHeightRatherThanANegativeOne) {
  // The ratio of 15 is wide, and panels 1000 wide need a row of 510, more than the body's 200. The
  // upper height stops at 0 and the row starts at the top, running past the bottom edge.
  const WorkingLayoutPlan plan = planWorkingLayout({3000, 200}, false);
  EXPECT_EQ(plan.pictureAndPanels.height(), 0.0);
  EXPECT_EQ(plan.scopePanels[0].top(), 0.0);
}

}  // namespace
}  // namespace nrv::ui
