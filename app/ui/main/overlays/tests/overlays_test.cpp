// The reference overlay's split, the reference waveform and parade over the live ones, and the
// mask editor's drags.
#include "ui/main/overlays/mask_drag.h"
#include "ui/main/overlays/mask_overlay.h"
#include "ui/main/overlays/split_geometry.h"
#include "ui/scopes/model/scope_kinds.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/widgets/waveform_scope_view.h"

#include "imaging/textures/texture_registry.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nrv::ui {
namespace {

using core::OverlayMode;

// Switches the overlay on as well: the split functions never read that flag, but the waveform view
// tests below depend on it.
core::ViewOptions overlay(OverlayMode mode, double position, bool flipped) {
  core::ViewOptions options;
  options.overlayEnabled = true;
  options.overlayMode = mode;
  options.splitPosition = position;
  options.overlayFlipped = flipped;
  return options;
}

// One setting of the options with the share expected of the picture and of the waveform.
struct ShareCase {
  OverlayMode mode;
  double position;
  bool flipped;
  QRectF picture;   // of a 1920 x 1080 view
  QRectF waveform;  // of the 580 x 256 box at (10, 10)
};

// At 0.25 the line is at 480 of 1920 for the picture. The waveform's box starts at 10, so its line
// is at 10 + 145 = 155, which catches a share that forgets the box's offset.
TEST(SplitGeometry, TheReferenceTakesItsShareOfEachSide) {
  const QRectF view(0, 0, 1920, 1080);
  const QRectF box(10, 10, 580, 256);
  const ShareCase cases[] = {
      {OverlayMode::splitVertical, 0.25, false, {0, 0, 480, 1080}, {10, 10, 145, 256}},
      {OverlayMode::splitVertical, 0.25, true, {480, 0, 1440, 1080}, {155, 10, 435, 256}},
      // Horizontal split clips the picture but never the waveform.
      {OverlayMode::splitHorizontal, 0.25, false, {0, 0, 1920, 270}, box},
      {OverlayMode::splitHorizontal, 0.25, true, {0, 270, 1920, 810}, box},
      {OverlayMode::opacity, 0.25, false, view, box},
      // A stored position outside 0..1 is held to the edge.
      {OverlayMode::splitVertical, 1.5, false, view, box},
  };
  for (const ShareCase& c : cases) {
    const core::ViewOptions options = overlay(c.mode, c.position, c.flipped);
    // The message prints the inputs, since the loop would otherwise not tell which row failed.
    EXPECT_EQ(referenceShare(options, view), c.picture)
        << static_cast<int>(c.mode) << " " << c.position << " " << c.flipped;
    EXPECT_EQ(waveformReferenceShare(options, box), c.waveform)
        << static_cast<int>(c.mode) << " " << c.position << " " << c.flipped;
  }
}

// A third of 580 is not a whole number, so edges and widths are compared with the tolerance of
// EXPECT_DOUBLE_EQ.
TEST(SplitGeometry, TheParadeIsSplitInEachComponentThird) {
  const QRectF box(0, 0, 580, 256);
  const double third = 580.0 / 3;
  const auto half = paradeReferenceShares(overlay(OverlayMode::splitVertical, 0.5, false), box);
  ASSERT_EQ(half.size(), 3U);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(half[i].left(), i * third);
    EXPECT_DOUBLE_EQ(half[i].width(), third / 2);
    EXPECT_EQ(half[i].height(), 256);
  }
  const auto flipped = paradeReferenceShares(overlay(OverlayMode::splitVertical, 0.25, true), box);
  // The flipped reference has the right three quarters of each third: the last third starts at
  // 386.67 and its share a quarter of 193.33 later, at 435.
  EXPECT_DOUBLE_EQ(flipped[2].left(), 2 * third + third / 4);
  EXPECT_DOUBLE_EQ(flipped[2].right(), 580);
  // Outside vertical split there is one undivided box, not three adjoining ones.
  EXPECT_EQ(paradeReferenceShares(overlay(OverlayMode::opacity, 0.5, false), box),
            std::vector<QRectF>{box});
}

TEST(SplitGeometry, TheStillIsScaledToTheViewWidthAndAlignedAsItsSplit) {
  const QSizeF view(1920, 1080);
  // A still of the view's aspect covers the view whatever the mode.
  EXPECT_EQ(referencePictureRect(overlay(OverlayMode::splitVertical, 0.5, false), view, {960, 540}),
            QRectF(0, 0, 1920, 1080));
  // A 4:3 still is 1440 high at the view's width: centred, or on the split's side.
  const QSizeF fourByThree(1440, 1080);
  // 1920 * 1080 / 1440 = 1440 high, 360 more than the view, so half of that lies above the top
  // edge.
  EXPECT_EQ(referencePictureRect(overlay(OverlayMode::opacity, 0.5, false), view, fourByThree),
            QRectF(0, -180, 1920, 1440));
  EXPECT_EQ(
      referencePictureRect(overlay(OverlayMode::splitHorizontal, 0.5, false), view, fourByThree),
      QRectF(0, 0, 1920, 1440));
  EXPECT_EQ(
      referencePictureRect(overlay(OverlayMode::splitHorizontal, 0.5, true), view, fourByThree),
      QRectF(0, -360, 1920, 1440));
}

// One drag step: the grip held, the pointer's movement in frame pixels and the rectangle expected
// as left, top, right, bottom.
struct DragCase {
  const char* what;
  MaskGrip grip;
  core::PointF delta;
  core::RectF expected;
};

// A move keeps the size of 640 x 360 and stops at the view's edges. The two handles differ when
// pulled past the opposite corner: the bottom-right one stops at the top-left corner, while the
// top-left one goes on to 640 + 1000 = 1640 and the view's bottom at 1080, taking the right and
// bottom sides along. Both end with an empty rectangle, never an inverted one.
TEST(MaskDrag, MovesAndResizesWithinTheView) {
  const core::SizeF view{1920, 1080};
  const core::RectF rect{640, 360, 1280, 720};
  const DragCase cases[] = {
      {"move", MaskGrip::body, {10, -20}, {650, 340, 1290, 700}},
      {"move past the right edge", MaskGrip::body, {5000, 0}, {1280, 360, 1920, 720}},
      {"move past the top-left", MaskGrip::body, {-5000, -5000}, {0, 0, 640, 360}},
      {"grow", MaskGrip::bottomRight, {100, 50}, {640, 360, 1380, 770}},
      {"grow past the edges", MaskGrip::bottomRight, {5000, 5000}, {640, 360, 1920, 1080}},
      {"bottom-right past the top-left",
       MaskGrip::bottomRight,
       {-1000, -1000},
       {640, 360, 640, 360}},
      {"top-left in", MaskGrip::topLeft, {40, 30}, {680, 390, 1280, 720}},
      {"top-left out past the view", MaskGrip::topLeft, {-1000, -1000}, {0, 0, 1280, 720}},
      {"top-left past the bottom-right", MaskGrip::topLeft, {1000, 1000}, {1640, 1080, 1640, 1080}},
      {"nothing held", MaskGrip::none, {10, 10}, rect},
  };
  for (const DragCase& c : cases) {
    EXPECT_EQ(dragMask(rect, c.grip, c.delta, view), c.expected) << c.what;
  }
}

// With no room to move in either direction, the rectangle must neither shift nor shrink. The top
// is allowed a hundredth of a pixel; left and width must be exact.
TEST(MaskDrag, ARectangleAsLargeAsTheViewStaysAtTheOrigin) {
  const core::SizeF view{1920, 1080};
  const core::RectF whole{0, 0, 1920, 1080};
  const core::RectF moved = dragMask(whole, MaskGrip::body, {-3, 7}, view);
  EXPECT_EQ(moved.left, 0);
  EXPECT_LE(moved.top, 0.01);
  EXPECT_EQ(moved.right - moved.left, 1920);
}

// The mask editor at half the view's size: a widget pixel is two frame pixels.
class MaskOverlayTest : public ::testing::Test {
 protected:
  // 960 of 1920 gives a scale of 0.5, so the rectangle's corners are at (320, 180) and (640, 360)
  // in the widget. The window has to be exposed before the tests send it mouse events.
  void SetUp() override {
    editor_.resize(960, 540);
    editor_.setViewSize({1920, 1080});
    editor_.setRect({640, 360, 1280, 720});
    editor_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor_));
  }

  // Moves in two steps, to the midpoint and then to the end, so a drag that holds something
  // reports twice. The step counts in the tests rely on this.
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(&editor_, Qt::LeftButton, {}, from);
    QTest::mouseMove(&editor_, (from + to) / 2);
    QTest::mouseMove(&editor_, to);
    QTest::mouseRelease(&editor_, Qt::LeftButton, {}, to);
  }

  MaskOverlay editor_;
};

TEST_F(MaskOverlayTest, DraggingTheRectangleMovesItAndReportsEachStep) {
  QSignalSpy steps(&editor_, &MaskOverlay::rectDragged);
  EXPECT_EQ(editor_.gripAt({480, 270}), MaskGrip::body);
  // (50, -20) in the widget is (100, -40) in the frame, which takes left from 640 to 740 and top
  // from 360 to 320.
  drag({480, 270}, {530, 250});
  EXPECT_EQ(steps.count(), 2);
  EXPECT_EQ(editor_.rect(), (core::RectF{740, 320, 1380, 680}));
  // The reported rectangle and the stored one must agree after the last step.
  EXPECT_EQ(steps.last().at(0).value<core::RectF>(), editor_.rect());
  // Past the right edge it stops with its right side on the edge.
  drag({500, 250}, {1500, 250});
  // The width of 640 survives the stop: 1920 - 640 = 1280.
  EXPECT_EQ(editor_.rect().right, 1920);
  EXPECT_EQ(editor_.rect().left, 1280);
}

TEST_F(MaskOverlayTest, TheCornerHandlesResizeAndOutsideNothingIsHeld) {
  // The bottom-right handle is centred on the corner, 30 frame pixels (15 here) across.
  EXPECT_EQ(editor_.gripAt({640 + 5, 360 + 5}), MaskGrip::bottomRight);
  // This point is outside the rectangle but 7.07 from its corner, within the handle's radius of
  // 7.5, so the handle also answers beyond the border.
  EXPECT_EQ(editor_.gripAt({320 - 5, 180 - 5}), MaskGrip::topLeft);
  EXPECT_EQ(editor_.gripAt({100, 100}), MaskGrip::none);
  // 50 widget pixels each way add 100 frame pixels to right and bottom; left and top stay fixed.
  drag({640, 360}, {690, 410});
  EXPECT_EQ(editor_.rect(), (core::RectF{640, 360, 1380, 820}));
  // The other corner moves by (-40, -20) in the frame, and the right and bottom from the drag
  // before are kept.
  drag({320, 180}, {300, 170});
  EXPECT_EQ(editor_.rect(), (core::RectF{600, 340, 1380, 820}));
  // Up-left past the top-left corner: no negative size.
  drag({690, 410}, {2, 2});  // (0, 0) would be the widget's centre to QTest
  // The dragged corner is held at the fixed one, (600, 340), which leaves an empty rectangle.
  EXPECT_EQ(editor_.rect(), (core::RectF{600, 340, 600, 340}));

  // Created only now, so that the reports of the drags above are not counted.
  QSignalSpy steps(&editor_, &MaskOverlay::rectDragged);
  drag({50, 50}, {150, 150});
  EXPECT_EQ(steps.count(), 0) << "a press outside the rectangle and its handles holds nothing";
}

// The samples are in widget pixels: the rectangle's top side is at 360 / 2 = 180, and (480, 270)
// is its centre.
TEST_F(MaskOverlayTest, PaintsTheShadeOutsideAndTheBorder) {
  const QImage image = editor_.grab().toImage();
  const QColor outside = image.pixelColor(100, 100);
  EXPECT_GT(outside.red(), outside.green() + 100) << "outside is shaded red";
  EXPECT_EQ(image.pixelColor(480, 180), QColor(Qt::white)) << "the top border";
  const QColor inside = image.pixelColor(480, 270);
  // Equal red and green show that no red tint lies here, without fixing the brightness of the
  // background.
  EXPECT_EQ(inside.red(), inside.green()) << "inside is left clear";
}

// The waveform view with a live and a reference scope image of two colours, at one unit a pixel.
class WaveformReferenceTest : public ::testing::Test {
 protected:
  // Every slot starts registered with an empty image, and each test then publishes only the two
  // its scope kind uses.
  void SetUp() override {
    for (int slot = 0; slot < 20; ++slot) registry_.add(slot, {slot + 1, 0, 0, nullptr});
    view_ = std::make_unique<WaveformScopeView>(registry_);
    view_->resize(static_cast<int>(kWaveformCanvasWidth), static_cast<int>(kWaveformCanvasHeight));
  }

  // Publishes a green live image and a red reference before setting the model, so a sampled colour
  // tells which of them is on top. Each call fills both slots again, which undoes what a test
  // published in between.
  void show(core::ScopeTypes kind, const core::ViewOptions& options) {
    const ScopeTextureSlots textureSlots = waveformTextureSlots(kind);
    publish(textureSlots.live, Qt::green);
    publish(textureSlots.reference, Qt::red);
    WaveformPanelModel model;
    model.scale.kind = kind;
    // Lines and labels are off because they could cover a sampled pixel.
    model.scale.linesEnabled = false;
    model.scale.labelsEnabled = false;
    model.layers.texturesInitialized = true;
    model.layers.viewOptions = options;
    view_->setModel(model);
  }

  // A plain image of the scope's own 580 x 256, so it fills the box without being scaled or
  // centred.
  void publish(int slot, QColor colour) {
    auto image = std::make_shared<QImage>(580, 256, QImage::Format_RGBA8888);
    image->fill(colour);
    registry_.publish(slot, {slot + 1, 580, 256, image});
  }

  // The colour at x of the scope image (which starts 10 from the left and the top).
  QColor at(int x) { return view_->grab().toImage().pixelColor(10 + x, 10 + 128); }

  imaging::TextureRegistry registry_;
  std::unique_ptr<WaveformScopeView> view_;
};

// The line is at 580 * 0.25 = 145, between the samples at 100 and 200, so the flip must exchange
// their colours.
TEST_F(WaveformReferenceTest, VerticalSplitReplacesTheLiveWaveformOnItsSide) {
  show(core::ScopeTypes::luma, overlay(OverlayMode::splitVertical, 0.25, false));
  EXPECT_EQ(at(100), QColor(Qt::red));
  EXPECT_EQ(at(200), QColor(Qt::green));
  show(core::ScopeTypes::luma, overlay(OverlayMode::splitVertical, 0.25, true));
  EXPECT_EQ(at(100), QColor(Qt::green));
  EXPECT_EQ(at(200), QColor(Qt::red));
}

TEST_F(WaveformReferenceTest, OtherModesShowTheWholeReferenceOverThirtyPercentBlack) {
  // A translucent reference shows what lies under it: the live waveform darkened by 30 %.
  const ScopeTextureSlots textureSlots = waveformTextureSlots(core::ScopeTypes::luma);
  show(core::ScopeTypes::luma, overlay(OverlayMode::opacity, 0.25, false));
  auto clear = std::make_shared<QImage>(580, 256, QImage::Format_RGBA8888);
  clear->fill(Qt::transparent);
  // Published after show, which has just put an opaque red image in this slot.
  registry_.publish(textureSlots.reference, {textureSlots.reference + 1, 580, 256, clear});
  const QColor shaded = at(400);
  // Black at 30 % leaves 255 * 0.7 = 178.5 of the green; the tolerance covers rounding.
  EXPECT_NEAR(shaded.green(), 255 * 0.7, 2);
  EXPECT_EQ(shaded.red(), 0);
  publish(textureSlots.reference, Qt::red);
  EXPECT_EQ(at(100), QColor(Qt::red));
  EXPECT_EQ(at(500), QColor(Qt::red));
  // A split at 0.1 would end 25.6 down the box, well above the sampled row 128, so red there
  // proves that the waveform is not clipped.
  show(core::ScopeTypes::luma, overlay(OverlayMode::splitHorizontal, 0.1, false));
  EXPECT_EQ(at(500), QColor(Qt::red)) << "horizontal split does not clip the waveform";
}

// Each third is about 193 wide with its line near 97. The samples at 20 and 173 keep clear of the
// line and of the neighbouring thirds.
TEST_F(WaveformReferenceTest, TheParadeShowsTheReferenceInTheLeftHalfOfEachThird) {
  show(core::ScopeTypes::rgbParade, overlay(OverlayMode::splitVertical, 0.5, false));
  const int third = 580 / 3;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(at(i * third + 20), QColor(Qt::red)) << "third " << i;
    EXPECT_EQ(at(i * third + third - 20), QColor(Qt::green)) << "third " << i;
  }
}

TEST_F(WaveformReferenceTest, WithoutAStillTheLiveWaveformStaysWhole) {
  show(core::ScopeTypes::luma, overlay(OverlayMode::splitVertical, 0.5, false));
  // Empties the reference slot that show has filled; the overlay stays on, so only the missing
  // image can bring back the live waveform.
  registry_.publish(waveformTextureSlots(core::ScopeTypes::luma).reference, {2, 0, 0, nullptr});
  EXPECT_EQ(at(100), QColor(Qt::green));
  core::ViewOptions off = overlay(OverlayMode::splitVertical, 0.5, false);
  off.overlayEnabled = false;
  // The reference is red again here, so this time the switched-off overlay alone must hide it.
  show(core::ScopeTypes::luma, off);
  EXPECT_EQ(at(100), QColor(Qt::green));
}

}  // namespace
}  // namespace nrv::ui
