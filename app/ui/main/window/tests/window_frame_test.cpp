/*
 * Drives the assembled window frame with synthetic mouse events and checks what happens to the
 * real top-level window. Each test gets a fresh frameless window at 100,100 of 1280 x 720, so the
 * expected rectangles are worked out from those numbers. Changes of window state and layout may
 * arrive later and are polled with waitUntil, while drags and hidden flags are checked at once.
 * The drag tests need a platform that declines the system move and resize, since only then does
 * the pointer's movement set the geometry in this process.
 */
#include "ui/main/title/title_area.h"
#include "ui/main/title/title_bar.h"
#include "ui/main/title/window_button.h"
#include "ui/main/window/window_content.h"

#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "ui/controls/tests/wait_until.h"

#include <gtest/gtest.h>

namespace nrv::ui {
namespace {

// A frameless top-level window filled by the content, as the program's main window is.
class WindowFrameTest : public ::testing::Test {
 protected:
  // The content is told its window in the constructor and becomes its child through the layout. A
  // failed assertion here makes GoogleTest skip the test body, so no test runs on a window that
  // was never exposed.
  void SetUp() override {
    window_.setWindowFlag(Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window_);
    layout->setContentsMargins(0, 0, 0, 0);
    content_ = new WindowContent(&window_);
    layout->addWidget(content_);
    window_.setGeometry(100, 100, 1280, 720);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  TitleBar& bar() { return *content_->titleBar(); }
  void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }

  QWidget window_;
  // Owned by window_ once the layout has taken it in, so the fixture does not delete it.
  WindowContent* content_ = nullptr;
};

TEST_F(WindowFrameTest, MaximizeButtonMaximizesThenRestores) {
  click(bar().maximizeButton());
  ASSERT_TRUE(testing::waitUntil([&] { return window_.isMaximized(); }));
  click(bar().maximizeButton());
  ASSERT_TRUE(testing::waitUntil([&] { return !window_.isMaximized(); }));
}

TEST_F(WindowFrameTest, MaximizeButtonOnAFixedSizeWindowRestoresIt) {
  // Makes the minimum and maximum size equal, which is what canMaximize() tests for.
  window_.setFixedSize(800, 600);
  click(bar().maximizeButton());
  // There is no change to wait for, so a short fixed wait gives an unwanted maximize time to show
  // up.
  QTest::qWait(20);
  EXPECT_FALSE(window_.isMaximized());
  EXPECT_EQ(window_.size(), QSize(800, 600));
}

TEST_F(WindowFrameTest, MinimizeButtonMinimizesOnce) {
  click(bar().minimizeButton());
  ASSERT_TRUE(testing::waitUntil([&] { return window_.isMinimized(); }));
  click(bar().minimizeButton());  // already minimized: nothing changes
  EXPECT_TRUE(window_.isMinimized());
}

TEST_F(WindowFrameTest, DraggingTheTitleAreaMovesTheWindow) {
  TitleArea* area = bar().titleArea();
  const QPoint before = window_.pos();
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(20, 10));
  QTest::mouseMove(area, QPoint(70, 40));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(70, 40));
  // The window moves by the pointer's path: (70, 40) - (20, 10) = (50, 30).
  EXPECT_EQ(window_.pos(), before + QPoint(50, 30));
}

TEST_F(WindowFrameTest, DoubleClickOnTheTitleAreaTogglesMaximized) {
  QTest::mouseDClick(bar().titleArea(), Qt::LeftButton, {}, QPoint(20, 10));
  ASSERT_TRUE(testing::waitUntil([&] { return window_.isMaximized(); }));
  QTest::mouseDClick(bar().titleArea(), Qt::LeftButton, {}, QPoint(20, 10));
  ASSERT_TRUE(testing::waitUntil([&] { return !window_.isMaximized(); }));
}

TEST_F(WindowFrameTest, BorderPiecesResizeFromTheirEdge) {
  struct Case {
    Qt::Edges edges;
    // Movement across an edge's own direction must have no effect: the left grip is pulled 99 down
    // and the top grip 5 to the right, yet neither shows in the expected rectangle.
    QPoint pull;
    // For the left grip, x goes from 100 to 40 and the width grows by the same 60 to 1340, so the
    // right edge stays put.
    QRect expected;  // from 100,100 1280 x 720
  };
  const Case cases[] = {
      {Qt::BottomEdge | Qt::RightEdge, {40, 30}, QRect(100, 100, 1320, 750)},
      {Qt::LeftEdge, {-60, 99}, QRect(40, 100, 1340, 720)},
      {Qt::TopEdge, {5, 20}, QRect(100, 120, 1280, 700)},
      {Qt::TopEdge | Qt::LeftEdge, {10, 10}, QRect(110, 110, 1270, 710)},
  };
  for (const Case& c : cases) {
    // Each case starts from the same rectangle; otherwise the resizes would add up.
    window_.setGeometry(100, 100, 1280, 720);
    ResizeGrip* grip = content_->resizeBorder().grip(c.edges);
    ASSERT_NE(grip, nullptr);
    // An edge piece is 4 thick in one direction and a corner in both, so one match is enough.
    ASSERT_EQ(grip->width() == 4 || grip->height() == 4, true);
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(grip, QPoint(1, 1) + c.pull);
    // By now the grip has moved along with the window, so this local point is another place on the
    // screen. That does not matter, because the release handler ends the drag without reading the
    // position.
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(1, 1) + c.pull);
    EXPECT_EQ(window_.geometry(), c.expected) << static_cast<int>(c.edges);
  }
}

TEST_F(WindowFrameTest, GripsShowTheirResizePointer) {
  // Top left lies on the falling diagonal and top right on the rising one.
  EXPECT_EQ(content_->resizeBorder().grip(Qt::TopEdge | Qt::LeftEdge)->cursor().shape(),
            Qt::SizeFDiagCursor);
  EXPECT_EQ(content_->resizeBorder().grip(Qt::TopEdge | Qt::RightEdge)->cursor().shape(),
            Qt::SizeBDiagCursor);
  EXPECT_EQ(content_->resizeBorder().grip(Qt::LeftEdge)->cursor().shape(), Qt::SizeHorCursor);
  EXPECT_EQ(content_->resizeBorder().grip(Qt::BottomEdge)->cursor().shape(), Qt::SizeVerCursor);
  // The border lies in the content's outer 4 pixels, around the title bar.
  EXPECT_EQ(content_->resizeBorder().grip(Qt::TopEdge)->geometry(), QRect(4, 0, 1272, 4));
  EXPECT_EQ(bar().geometry().topLeft(), QPoint(4, 4));
}

TEST_F(WindowFrameTest, DoubleClickOnTheTopEdgeMaximizesVertically) {
  QTest::mouseDClick(content_->resizeBorder().grip(Qt::TopEdge), Qt::LeftButton, {}, QPoint(10, 1));
  // Vertical maximizing sets the geometry directly instead of changing the window state, so the
  // result is read without waiting.
  const QRect available = window_.screen()->availableGeometry();
  EXPECT_EQ(window_.geometry().top(), available.top());
  EXPECT_EQ(window_.geometry().height(), available.height());
  EXPECT_EQ(window_.geometry().left(), 100);
  EXPECT_EQ(window_.geometry().width(), 1280);
}

TEST_F(WindowFrameTest, FullscreenDropsBorderAndButtonsAndBothComeBack) {
  // This switches only the content's layout; the window itself does not go fullscreen in this
  // test.
  content_->setFullscreen(true);
  EXPECT_FALSE(content_->resizeBorder().isShown());
  // isHidden() tells whether the widget itself was hidden, whatever the state of its parents.
  EXPECT_TRUE(bar().minimizeButton()->isHidden());
  EXPECT_TRUE(bar().maximizeButton()->isHidden());
  EXPECT_FALSE(bar().closeButton()->isHidden());
  // The new margins move the title bar only when the layout runs again, hence the wait.
  ASSERT_TRUE(testing::waitUntil([&] { return bar().geometry().topLeft() == QPoint(0, 0); }));

  content_->setFullscreen(false);
  EXPECT_TRUE(content_->resizeBorder().isShown());
  EXPECT_FALSE(bar().minimizeButton()->isHidden());
  EXPECT_FALSE(bar().maximizeButton()->isHidden());
  ASSERT_TRUE(testing::waitUntil([&] { return bar().geometry().topLeft() == QPoint(4, 4); }));
}

TEST_F(WindowFrameTest, InFullscreenTheTitleAreaAndBorderNeitherMoveNorResize) {
  // Both calls are needed: the drag handles ask the window whether it is fullscreen, while the
  // content only drops its border and margins.
  window_.showFullScreen();
  content_->setFullscreen(true);
  ASSERT_TRUE(testing::waitUntil([&] { return window_.isFullScreen(); }));
  const QRect before = window_.geometry();
  TitleArea* area = bar().titleArea();
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(20, 10));
  QTest::mouseMove(area, QPoint(120, 60));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(120, 60));
  ResizeGrip* grip = content_->resizeBorder().grip(Qt::BottomEdge | Qt::RightEdge);
  // The grip is hidden by now, but the events go straight to it, so this checks the fullscreen
  // test in accepts() rather than the hiding.
  QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(1, 1));
  QTest::mouseMove(grip, QPoint(-100, -100));
  QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(-100, -100));
  QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(window_.geometry(), before);
  EXPECT_TRUE(window_.isFullScreen());
}

TEST_F(WindowFrameTest, StatusTextAndHelpShowOnlyWhileRunning) {
  auto* help = new QWidget;
  bar().setHelpButton(help);
  // Set before running starts, to show that a status text alone does not make the label appear.
  bar().setStatus(QStringLiteral("<b>Cam</b> 1920 x 1080"), QStringLiteral("025.0/25.0fps"), 1.0);
  EXPECT_TRUE(bar().titleArea()->status()->isHidden());
  EXPECT_TRUE(help->isHidden());
  bar().setRunning(true);
  EXPECT_FALSE(bar().titleArea()->status()->isHidden());
  EXPECT_FALSE(help->isHidden());
  // The name is kept as it came, markup and all.
  EXPECT_EQ(bar().titleArea()->status()->text(),
            QStringLiteral("  -  <b>Cam</b> 1920 x 1080  -  025.0/25.0fps"));
  EXPECT_EQ(bar().titleArea()->title()->text(), QStringLiteral("Norvanta PRO by Kestrova"));
  bar().setRunning(false);
  EXPECT_TRUE(bar().titleArea()->status()->isHidden());
  EXPECT_TRUE(help->isHidden());
  EXPECT_FALSE(bar().titleArea()->title()->isHidden());
}

TEST_F(WindowFrameTest, CloseButtonColoursFollowThePointer) {
  WindowButton* close = bar().closeButton();
  EXPECT_EQ(close->currentBackground(), QColor(Qt::transparent));
  close->setDown(true);
  EXPECT_EQ(close->currentBackground(), QColor(0xFF, 0x52, 0x52));
  // Has to come before the hover check, since the pressed colour wins over the hovered one.
  close->setDown(false);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  // Sent directly and handled before the call returns, so the real pointer's position plays no
  // part.
  QCoreApplication::sendEvent(close, &enter);
  const QColor hovered = close->currentBackground();
  // rgb() leaves out the opacity, which is checked separately with room for the rounding of the
  // stored alpha.
  EXPECT_EQ(hovered.rgb(), QColor(0xFF, 0x52, 0x52).rgb());
  EXPECT_NEAR(hovered.alphaF(), 0.5, 0.01);
}

}  // namespace
}  // namespace nrv::ui
