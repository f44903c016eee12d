/*
 * Checks that the default mask is set once, after a delay, and only for a view that still exists
 * and is shown when the delay ends.
 */
#include "imaging/renderer/default_mask.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

#include "imaging/renderer/tests/imaging_test_support.h"

namespace nrv::imaging {
namespace {

TEST(DefaultMask, AShownViewGetsTheCentredThirdOfFullHd) {
  QWidget view;
  view.show();
  std::optional<core::RectF> set;
  scheduleDefaultMask(&view, [&](const core::RectF& rect) { set = rect; });
  EXPECT_FALSE(set.has_value()) << "the mask is set after a delay, not at once";
  ASSERT_TRUE(testing::processEventsUntil([&] { return set.has_value(); }, 2000));
  // Left, top, right, bottom: a third of 1920 x 1080 is 640 x 360, whatever size the view has.
  EXPECT_EQ(*set, (core::RectF{640, 360, 1280, 720}));
}

TEST(DefaultMask, AHiddenOrDestroyedViewLeavesTheMaskAlone) {
  int calls = 0;
  QWidget hidden;
  scheduleDefaultMask(&hidden, [&](const core::RectF&) { ++calls; });
  auto* destroyed = new QWidget;
  destroyed->show();
  scheduleDefaultMask(destroyed, [&](const core::RectF&) { ++calls; });
  delete destroyed;
  // The condition never holds, so events run for the full 200 ms.
  testing::processEventsUntil([] { return false; }, 200);  // well past the delay
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace nrv::imaging
