/*
 * Checks which side of the split a point falls on and how the option toggles treat a given value.
 */
#include "core/state/view_options.h"

#include <gtest/gtest.h>

namespace nrv::core {
namespace {

TEST(ViewOptions, ReferenceSideFollowsModeFlipAndSplit) {
  struct Case {
    OverlayMode mode;
    bool flipped;
    PointF point;
    bool expected;
  };
  // The split stays at its default of 0.5, which a double holds exactly, so the points on the line
  // test the inclusive comparison. Flipping moves the line itself to the other side as well. In
  // each split case the unused coordinate is chosen so that comparing the wrong axis would show in
  // at least one row.
  const Case cases[] = {
      {OverlayMode::splitVertical, false, {0.5, 0.9}, true},  // on the line: reference side
      {OverlayMode::splitVertical, true, {0.5, 0.9}, false},
      {OverlayMode::splitVertical, false, {0.51, 0.1}, false},
      {OverlayMode::splitVertical, true, {0.51, 0.1}, true},
      {OverlayMode::splitHorizontal, false, {0.9, 0.5}, true},
      {OverlayMode::splitHorizontal, true, {0.9, 0.5}, false},
      {OverlayMode::opacity, false, {0.9, 0.2}, true},  // non-vertical modes compare y
      {OverlayMode::opacity, true, {0.1, 0.7}, true},
  };
  for (const auto& c : cases) {
    ViewOptions options;
    options.overlayEnabled = true;
    options.overlayMode = c.mode;
    options.overlayFlipped = c.flipped;
    EXPECT_EQ(isOnReferenceSide(options, c.point), c.expected)
        << enumText(c.mode) << " flipped=" << c.flipped << " (" << c.point.x << ", " << c.point.y
        << ")";
  }
}

// With the overlay on, the corner would count as reference side under these defaults, so the false
// comes from the switch alone.
TEST(ViewOptions, NothingIsOnTheReferenceSideWhileTheOverlayIsOff) {
  ViewOptions options;
  options.overlayEnabled = false;
  EXPECT_FALSE(isOnReferenceSide(options, {0.0, 0.0}));
}

TEST(ViewOptions, OptionalTogglesFlipOnlyWithoutAValue) {
  const ViewOptions start;
  EXPECT_TRUE(withAlphaGridToggled(start).alphaGrid);
  EXPECT_FALSE(withAlphaGridToggled(withAlphaGridToggled(start)).alphaGrid);
  EXPECT_FALSE(withFalseColorToggled(start, false).falseColor);
  // Setting true twice stays true, whereas two flips would end at false.
  EXPECT_TRUE(withFalseColorToggled(withFalseColorToggled(start, true), true).falseColor);
  EXPECT_TRUE(withZebraToggled(start).zebra);
}

}  // namespace
}  // namespace nrv::core
