/*
 * Checks the slider's arithmetic through setRange and setValue, then its pointer and keyboard
 * paths through simulated events, and ends with one test each for the side panel frame and the
 * closable panel. The pointer and key tests share a fixture whose handlers append to vectors, so
 * both the reported values and the number of reports can be compared. Mouse positions come from
 * thumbCentre, which uses the same track geometry the slider reads a position back with.
 */
#include "ui/controls/value_slider.h"
#include "ui/controls/closable_panel.h"
#include "ui/controls/side_panel_frame.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nrv::ui {
namespace {

TEST(ValueSlider, ValuesAreClampedAndSnappedToTheDivisions) {
  ValueSlider slider(Qt::white);
  slider.setRange(0.5, 5.0, 18);  // steps of 0.25
  struct Case {
    double given;
    double expected;
  };
  // 1.13 lies 2.52 steps above 0.5 and rounds to 3, giving 1.25; 1.12 lies 2.48 steps up and
  // rounds to 2, giving 1.0. Infinity yields the minimum, not the maximum, because non-finite
  // input is replaced before clamping.
  for (const Case c : {Case{1.0, 1.0}, Case{1.13, 1.25}, Case{1.12, 1.0}, Case{-3, 0.5},
                       Case{99, 5.0}, Case{std::numeric_limits<double>::quiet_NaN(), 0.5},
                       Case{std::numeric_limits<double>::infinity(), 0.5}}) {
    slider.setValue(c.given);
    EXPECT_DOUBLE_EQ(slider.value(), c.expected) << c.given;
  }
}

// A step lands on the number it names, exactly, as the settings store it.
TEST(ValueSlider, StepsCarryNoBinaryNoise) {
  ValueSlider zebra(Qt::white);
  zebra.setRange(-0.1, 1.1, 24);  // steps of 0.05
  for (const auto& [given, expected] :
       {std::pair{0.0, 0.0}, std::pair{0.55, 0.55}, std::pair{0.3, 0.3}, std::pair{1.1, 1.1}}) {
    zebra.setValue(given);
    // EXPECT_DOUBLE_EQ tolerates a few units in the last place and could let such noise pass,
    // hence the exact comparison.
    EXPECT_EQ(zebra.value(), expected) << given;
  }
}

TEST(ValueSlider, AnEmptyRangeHoldsItsMinimum) {
  ValueSlider slider(Qt::white);
  // The maximum is below the minimum, so setRange raises it to 2.0 and clamping leaves that one
  // value.
  slider.setRange(2.0, 1.0, 4);
  slider.setValue(1.5);
  EXPECT_DOUBLE_EQ(slider.value(), 2.0);
}

class ValueSliderPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    slider_.setRange(0.5, 5.0, 18);
    slider_.setValue(1.0);
    // At 300 wide the track is 284 pixels, nearly 16 per division, so rounding a thumb position to
    // a whole pixel still snaps back to the intended value.
    slider_.resize(300, slider_.sizeHint().height());
    slider_.setOnChanged([this](double v) { changed_.push_back(v); });
    slider_.setOnChangeEnd([this](double v) { ended_.push_back(v); });
    slider_.setOnReset([this] { ++resets_; });
    slider_.show();
  }

  QPoint at(double value) const { return slider_.thumbCentre(value).toPoint(); }

  ValueSlider slider_{Qt::white};
  std::vector<double> changed_;
  std::vector<double> ended_;
  int resets_ = 0;
};

TEST_F(ValueSliderPointer, DraggingReportsEveryChangeAndTheEndOnce) {
  QTest::mousePress(&slider_, Qt::LeftButton, {}, at(2.0));
  QTest::mouseMove(&slider_, at(3.0));
  QTest::mouseMove(&slider_, at(4.5));
  QTest::mouseRelease(&slider_, Qt::LeftButton, {}, at(4.5));
  // The press itself counts as a change, from 1.0 to 2.0; the release adds nothing here because it
  // only reports the end.
  EXPECT_EQ(changed_, (std::vector<double>{2.0, 3.0, 4.5}));
  EXPECT_EQ(ended_, (std::vector<double>{4.5}));
  EXPECT_DOUBLE_EQ(slider_.value(), 4.5);
}

TEST_F(ValueSliderPointer, DraggingPastTheTrackEndStopsAtTheMaximum) {
  QTest::mousePress(&slider_, Qt::LeftButton, {}, at(4.0));
  QTest::mouseMove(&slider_, QPoint(slider_.width() + 200, at(4.0).y()));
  QTest::mouseRelease(&slider_, Qt::LeftButton, {}, QPoint(slider_.width() + 200, at(4.0).y()));
  EXPECT_DOUBLE_EQ(slider_.value(), 5.0);
  EXPECT_EQ(ended_.back(), 5.0);
}

TEST_F(ValueSliderPointer, DoubleClickIsTheResetGesture) {
  QTest::mouseDClick(&slider_, Qt::LeftButton, {}, at(1.0));
  EXPECT_EQ(resets_, 1);
}

TEST_F(ValueSliderPointer, ArrowKeysMoveOneDivisionAndEndTheChange) {
  QTest::keyClick(&slider_, Qt::Key_Right);
  EXPECT_DOUBLE_EQ(slider_.value(), 1.25);
  EXPECT_EQ(ended_, (std::vector<double>{1.25}));
  // setValue calls no handler, so ended_ still holds just the earlier 1.25.
  slider_.setValue(0.5);
  QTest::keyClick(&slider_, Qt::Key_Left);  // already at the minimum: nothing to report
  EXPECT_EQ(ended_.size(), 1u);
}

TEST(SidePanelFrame, EscapeInsideTheFrameRunsItsAction) {
  QWidget window;
  auto* field = new QLineEdit;
  auto* frame = new SidePanelFrame(field, &window);
  int escapes = 0;
  frame->setEscapeAction([&] { ++escapes; });
  window.show();
  window.activateWindow();
  // Keyboard focus needs an active window, so the test stops here if activation fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(escapes, 1);
}

TEST(ClosablePanel, HoldsItsContentAtItsAlignmentUnlessTheContentExpands) {
  QWidget window;
  auto* content = new QWidget;
  content->setFixedSize(120, 40);
  auto* panel = new ClosablePanel(content, {}, Qt::AlignTop | Qt::AlignRight, &window);
  panel->setGeometry(0, 0, 400, 200);
  window.resize(400, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // 400 wide less the content's 120 puts its left edge at 280.
  EXPECT_EQ(content->geometry(), QRect(280, 0, 120, 40)) << "at the top right";

  auto* row = new QWidget;
  row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  row->setFixedHeight(40);
  panel->setContent(row);
  // Layout requests are posted events, so they must be processed before the geometry is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(row->geometry(), QRect(0, 0, 400, 40)) << "fills the width, stays at the top";
}

}  // namespace
}  // namespace nrv::ui
