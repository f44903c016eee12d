/*
 * Checks the easing curve against known points, and the animation and two fading widgets through
 * what can be observed: progress, sizes and hidden flags. Animated changes are waited for with a
 * limit, while unanimated ones are checked straight after the call, because they must be complete
 * when it returns.
 */
#include "ui/controls/panel_animation.h"
#include "ui/controls/animated_reveal.h"
#include "ui/controls/cross_fade_stack.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/controls/tests/wait_until.h"

#include <gtest/gtest.h>

namespace nrv::ui {
namespace {

TEST(PanelEasingCurve, IsTheCubicBezierNotInOutCubic) {
  const QEasingCurve curve = panelEasingCurve();
  EXPECT_EQ(curve.type(), QEasingCurve::BezierSpline);
  // Reference values of the cubic Bezier (0.42, 0)-(0.58, 1), solved numerically.
  struct Point {
    double x;
    double y;
  };
  for (const Point p : {Point{0.0, 0.0}, Point{0.1, 0.019722}, Point{0.25, 0.129162},
                        Point{0.5, 0.5}, Point{0.75, 0.870838}, Point{1.0, 1.0}}) {
    EXPECT_NEAR(curve.valueForProgress(p.x), p.y, 2e-3) << p.x;
  }
  // At 0.25 InOutCubic gives 4 * 0.25^3 = 0.0625 and the Bezier about 0.1292; the gap of about
  // 0.067 is well above the 0.002 tolerance used for the points.
  EXPECT_GT(std::abs(curve.valueForProgress(0.25) -
                     QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(0.25)),
            0.05);
}

TEST(PanelAnimation, ReachesItsTargetAndReversesFromWhereItIs) {
  // Declared before the animation, whose handler refers to it, so that it is destroyed after it.
  std::vector<double> steps;
  PanelAnimation animation(0.0, [&](double p) { steps.push_back(p); });
  EXPECT_EQ(animation.duration_ms(), kPanelAnimationMs);
  animation.setTarget(1.0);
  EXPECT_TRUE(animation.isRunning());
  ASSERT_TRUE(testing::waitUntil([&] { return animation.progress() == 1.0; }, 2000));
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << "a show only grows";

  animation.setTarget(0.0, false);
  EXPECT_EQ(animation.progress(), 0.0);
  EXPECT_FALSE(animation.isRunning());
}

class AnimatedRevealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.resize(600, 400);
    button_ = new QPushButton("content");
    reveal_ = new AnimatedReveal(AnimatedReveal::Axis::width, 250, button_, &host_);
    reveal_->move(0, 0);
    // No layout manages host_, so the first size is set by hand: the hint's width, expected to be
    // 0 while hidden, and a height that takes in the point (10, 10) probed below.
    reveal_->resize(reveal_->sizeHint().width(), 100);
    host_.show();
  }

  // Owns the reveal and the button as its descendants, so the raw pointers are not deleted here.
  QWidget host_;
  QPushButton* button_ = nullptr;
  AnimatedReveal* reveal_ = nullptr;
};

TEST_F(AnimatedRevealTest, HiddenContentIsBuiltButTakesNoSpaceAndNoInput) {
  EXPECT_EQ(reveal_->width(), 0);
  EXPECT_EQ(reveal_->currentExtent(), 0);
  EXPECT_TRUE(button_->isHidden());
  // The window's hit test finds nothing where the button would be, and the button once shown.
  EXPECT_EQ(host_.childAt(10, 10), nullptr);
  reveal_->setShown(true, false);
  EXPECT_EQ(host_.childAt(10, 10), button_);
}

TEST_F(AnimatedRevealTest, ShowingAnimatesWidthAndOpacityTogether) {
  std::vector<std::pair<int, double>> seen;  // width and progress at each step
  QObject::connect(reveal_, &AnimatedReveal::progressChanged,
                   [&](double p) { seen.emplace_back(reveal_->currentExtent(), p); });
  reveal_->setShown(true);
  EXPECT_TRUE(reveal_->isShown());
  EXPECT_TRUE(reveal_->isAnimating());
  EXPECT_LT(reveal_->width(), 250) << "it grows over time, not at once";
  ASSERT_TRUE(testing::waitUntil([&] { return reveal_->width() == 250; }, 2000));
  EXPECT_FALSE(button_->isHidden());
  ASSERT_FALSE(seen.empty());
  for (const auto& [extent, progress] : seen) {
    // The extent is a whole number of pixels: at progress 0.333 the product is 83.25, and both 83
    // and 84 pass.
    EXPECT_NEAR(extent, 250 * progress, 1.0);
  }
  // The content keeps its full width while the box grows, so it is clipped, never squeezed.
  EXPECT_EQ(button_->width(), 250);

  reveal_->setShown(false);
  // The width rounds to 0 a moment before the fade ends; the content goes when it has.
  ASSERT_TRUE(testing::waitUntil([&] { return !reveal_->isAnimating(); }, 2000));
  EXPECT_EQ(reveal_->width(), 0);
  EXPECT_TRUE(button_->isHidden());
}

TEST(AnimatedRevealFade, FadeOnlyTakesTheContentsOwnSizeWhileShown) {
  QWidget host;
  auto* label = new QLabel("help text");
  auto* reveal = new AnimatedReveal(AnimatedReveal::Axis::fadeOnly, 0, label, &host);
  host.show();
  EXPECT_TRUE(reveal->isHidden());
  EXPECT_EQ(reveal->sizeHint(), QSize(0, 0));
  // Without animation the hidden flag and the size hint must both have changed by the next line.
  reveal->setShown(true, false);
  EXPECT_FALSE(reveal->isHidden());
  EXPECT_EQ(reveal->sizeHint(), label->sizeHint());
}

TEST(CrossFadeStack, SwitchingFadesTheOldPageOutAndTheNewIn) {
  CrossFadeStack stack;
  auto* placeholder = new QLabel("--:--:--:---");
  auto* live = new QLabel("01:02:03.004");
  stack.addPage(placeholder);
  stack.addPage(live);
  stack.resize(300, 50);
  stack.show();
  EXPECT_EQ(stack.currentIndex(), 0);
  // The first page added starts at opacity 1 and is shown; later ones start at 0 and are hidden.
  EXPECT_FALSE(placeholder->isHidden());
  EXPECT_TRUE(live->isHidden());
  stack.setCurrentIndex(1);
  // The old page is hidden only when its fade reaches 0, so this waits for the end of the switch.
  ASSERT_TRUE(testing::waitUntil([&] { return placeholder->isHidden(); }, 2000));
  EXPECT_FALSE(live->isHidden());
  // The page was added before the resize and was hidden during it, so this also checks that the
  // stack resizes pages that are not showing.
  EXPECT_EQ(live->geometry(), stack.rect());
}

}  // namespace
}  // namespace nrv::ui
