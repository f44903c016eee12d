/*
 * Runs the picture area as real widgets: the tests publish images into a texture registry, change
 * options on the canvas, then grab it and compare single pixels, or read widget geometry. The
 * fixture stands in for the owner of the view options by writing each split position the canvas
 * reports back into them. No published frame is painted until the canvas has been told that
 * textures are initialised, so tests that expect a frame's colour make that call first. The
 * chromaticity view is tested last, with a registry of its own and without the fixture.
 */
#include "ui/main/picture/picture_view.h"
#include "ui/controls/animated_reveal.h"
#include "ui/main/overlays/mask_overlay.h"
#include "ui/main/picture/chromaticity_view.h"
#include "ui/main/picture/picture_canvas.h"
#include "ui/main/picture/split_handle.h"

#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"

#include <QPainter>
#include <QTest>

#include "ui/controls/tests/wait_until.h"

#include <gtest/gtest.h>

#include <memory>

namespace nrv::ui {
namespace {

namespace ids = imaging::texture_ids;

// The format keeps alpha, so a fully transparent colour gives a picture that the background or the
// alpha grid can show through.
QImage filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGBA8888);
  image.fill(colour);
  return image;
}

class PictureCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each slot is registered empty (0 x 0, no image) before the view exists. The id is slot + 1,
    // so slot 0 has id 1, and a test that receives a texture gets its slot back by subtracting
    // one.
    for (int slot = 0; slot < ids::count; ++slot) {
      registry_.add(slot, {slot + 1, 0, 0, nullptr});
    }
    view_ = std::make_unique<PictureView>(registry_);
    canvas().resize(1280, 720);
    // The drag test reads the split position from the canvas's options; this connection writes the
    // reported value there, leaving the other options as they are.
    QObject::connect(&canvas(), &PictureCanvas::splitPositionChanged, [this](double position) {
      core::ViewOptions next = canvas().viewOptions();
      next.splitPosition = position;
      canvas().setViewOptions(next);
    });
    view_->resize(1280, 720);
    view_->show();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test grabs
    // pixels from a window that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
  }

  PictureCanvas& canvas() { return *view_->canvas(); }

  // Reuses the id the slot was registered with. The shared QImage holds its own reference to the
  // pixels, so callers can pass a temporary.
  void showFrame(int slot, const QImage& image) {
    registry_.publish(
        slot, {slot + 1, image.width(), image.height(), std::make_shared<const QImage>(image)});
  }

  // grab() paints the canvas and its child widgets synchronously, so the result reflects changes
  // made just before, without an event loop turn. Points are widget coordinates, which equal image
  // pixels at a device pixel ratio of 1.
  QColor pixelAt(QPointF viewPoint) {
    return canvas().grab().toImage().pixelColor(viewPoint.toPoint());
  }
  QPointF pictureCentre() { return canvas().pictureGeometry().picture.center(); }
  // Where the canvas paints nothing, a grab shows the window's background.
  QColor nothing() { return canvas().palette().color(QPalette::Window); }

  // Starts from the current options, so changes accumulate within a test: a flag set by one call
  // stays set until another clears it.
  void setOptions(auto change) {
    core::ViewOptions options = canvas().viewOptions();
    change(options);
    canvas().setViewOptions(options);
  }

  // Declared before the view that is built on it, so it is destroyed after the view.
  imaging::TextureRegistry registry_;
  std::unique_ptr<PictureView> view_;
};

TEST_F(PictureCanvasTest, BeforeTheFirstFrameThePictureIsFullHdInTheSixteenByNineBox) {
  canvas().setTexturesInitialized(true);
  EXPECT_EQ(canvas().pictureSize(), QSize(1920, 1080));
  const PictureGeometry geometry = canvas().pictureGeometry();
  EXPECT_EQ(geometry.box, QRectF(0, 0, 1280, 720));
  // 1920 x 1080 scaled by 2/3 is exactly 1280 x 720, so box and picture coincide.
  EXPECT_EQ(geometry.picture, QRectF(0, 0, 1280, 720));
  // A 1 x 1 placeholder texture still counts as no frame.
  showFrame(ids::picture, filled({1, 1}, Qt::red));
  EXPECT_EQ(canvas().pictureSize(), QSize(1920, 1080));
}

TEST_F(PictureCanvasTest, ShowsTheLiveFrameOnlyOnceTexturesAreInitialised) {
  showFrame(ids::picture, filled({1920, 1080}, QColor(10, 200, 30)));
  EXPECT_EQ(pixelAt(pictureCentre()), nothing())
      << "an empty box before the textures are registered";
  // The frame was published before this call; it has to appear without being published again.
  canvas().setTexturesInitialized(true);
  EXPECT_EQ(pixelAt(pictureCentre()), QColor(10, 200, 30));
  // A new frame repaints without anything else changing.
  showFrame(ids::picture, filled({1920, 1080}, QColor(200, 10, 30)));
  EXPECT_EQ(pixelAt(pictureCentre()), QColor(200, 10, 30));
}

TEST_F(PictureCanvasTest, AFourByThreeFrameIsPillarboxed) {
  canvas().setTexturesInitialized(true);
  showFrame(ids::picture, filled({1440, 1080}, Qt::white));
  // The height limits the scale: 720 / 1080 = 2/3, so the width is 1440 x 2/3 = 960 and (1280 -
  // 960) / 2 = 160 is left on each side. That puts x = 100 in the left bar and x = 200 in the
  // picture.
  EXPECT_EQ(canvas().pictureGeometry().picture, QRectF(160, 0, 960, 720));
  EXPECT_EQ(pixelAt({100, 360}), nothing());
  EXPECT_EQ(pixelAt({200, 360}), QColor(Qt::white));
}

TEST_F(PictureCanvasTest, ColourFilterAppliesUntilFalseColourIsShown) {
  canvas().setTexturesInitialized(true);
  showFrame(ids::picture, filled({1920, 1080}, QColor(200, 100, 50)));
  showFrame(ids::falseColor, filled({1920, 1080}, QColor(0, 0, 255)));
  // Read as four rows of five, one row per output channel: weights for red, green, blue and alpha,
  // then a constant. Red takes blue and blue takes red, so (200, 100, 50) becomes (50, 100, 200).
  const core::ColorMatrix swapRedBlue{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  canvas().setColorFilter(true, swapRedBlue);
  EXPECT_EQ(pixelAt(pictureCentre()), QColor(50, 100, 200));
  setOptions([](core::ViewOptions& o) { o.falseColor = true; });
  // False colour over the live picture, and the filter is not applied (blue stays blue).
  EXPECT_EQ(pixelAt(pictureCentre()), QColor(0, 0, 255));
  setOptions([](core::ViewOptions& o) { o.falseColor = false; });
  // The swapping matrix is passed again with the flag off, so the original colour shows that the
  // flag alone decides whether it applies.
  canvas().setColorFilter(false, swapRedBlue);
  EXPECT_EQ(pixelAt(pictureCentre()), QColor(200, 100, 50));
}

TEST_F(PictureCanvasTest, TheAlphaGridShowsThroughTransparentPixels) {
  canvas().setTexturesInitialized(true);
  showFrame(ids::picture, filled({1920, 1080}, QColor(0, 0, 0, 0)));
  EXPECT_EQ(pixelAt(pictureCentre()), nothing());
  setOptions([](core::ViewOptions& o) { o.alphaGrid = true; });
  const QColor grid = pixelAt(pictureCentre());
  EXPECT_EQ(grid.alpha(), 255);
  // Either grey is accepted, because the test does not depend on which square of the grid covers
  // the centre.
  EXPECT_TRUE(grid == QColor(0x5a, 0x5a, 0x5a) || grid == QColor(0x8c, 0x8c, 0x8c))
      << grid.name().toStdString();
}

TEST_F(PictureCanvasTest, TheSplitHandleSitsOnTheSplitAndOnlyInSplitModes) {
  canvas().setTexturesInitialized(true);
  // The pointer is kept across option changes, so the test relies on one handle being moved, shown
  // and hidden rather than replaced.
  SplitHandle* handle = canvas().splitHandle();
  EXPECT_TRUE(handle->isHidden()) << "no handle while the overlay is off";
  setOptions([](core::ViewOptions& o) {
    o.overlayEnabled = true;
    o.overlayMode = core::OverlayMode::splitVertical;
    o.splitPosition = 0.25;
  });
  ASSERT_FALSE(handle->isHidden());
  // c = 1080 / 24 = 45 picture pixels, 30 on screen (scale 2/3); centred on (w / 4, h / 2).
  EXPECT_EQ(handle->geometry(), QRect(320 - 15, 360 - 15, 30, 30));
  EXPECT_EQ(handle->cursor().shape(), Qt::SizeHorCursor);

  setOptions([](core::ViewOptions& o) { o.overlayMode = core::OverlayMode::splitHorizontal; });
  // The position stays 0.25 but now counts down the height: 720 / 4 = 180, centred across the
  // width at 640.
  EXPECT_EQ(handle->geometry(), QRect(640 - 15, 180 - 15, 30, 30));
  EXPECT_EQ(handle->cursor().shape(), Qt::SizeVerCursor);

  setOptions([](core::ViewOptions& o) { o.overlayMode = core::OverlayMode::opacity; });
  EXPECT_TRUE(handle->isHidden());
  // A split mode alone is not enough: with the overlay off the handle has to stay hidden.
  setOptions([](core::ViewOptions& o) {
    o.overlayMode = core::OverlayMode::splitVertical;
    o.overlayEnabled = false;
  });
  EXPECT_TRUE(handle->isHidden());
}

TEST_F(PictureCanvasTest, DraggingTheHandlePastThePictureEdgeStopsAtZeroAndOne) {
  canvas().setTexturesInitialized(true);
  // The mode is left at its default. The purely horizontal drag below moves the split only if that
  // default divides the picture along x.
  setOptions([](core::ViewOptions& o) {
    o.overlayEnabled = true;
    o.splitPosition = 0.5;
  });
  SplitHandle* handle = canvas().splitHandle();
  const QPoint grip = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, grip);
  QTest::mouseMove(handle, grip + QPoint(128, 0));  // a tenth of the 1280-pixel picture
  // 0.5 + 128 / 1280 = 0.6, compared with a tolerance because it is computed; the clamped ends
  // below are compared exactly.
  EXPECT_NEAR(canvas().viewOptions().splitPosition, 0.6, 1e-9);
  // Points are relative to the handle, which has itself moved by now. Both overshoots are longer
  // than the picture's 1280 pixels, so they pass the edge wherever the handle stands.
  QTest::mouseMove(handle, grip + QPoint(128 + 2000, 0));
  EXPECT_EQ(canvas().viewOptions().splitPosition, 1.0);
  QTest::mouseMove(handle, grip + QPoint(-5000, 0));
  EXPECT_EQ(canvas().viewOptions().splitPosition, 0.0);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, grip);
}

TEST_F(PictureCanvasTest, TheReferenceOverlayPaintsInPictureSpaceOnlyWhileEnabled) {
  canvas().setTexturesInitialized(true);
  showFrame(ids::picture, filled({1920, 1080}, Qt::black));
  showFrame(ids::pictureReference, filled({1920, 1080}, Qt::green));
  showFrame(ids::falseColorReference, filled({1920, 1080}, Qt::magenta));
  std::vector<int> shownSlots;
  canvas().setReferenceOverlayPainter([&](QPainter& painter, const ReferenceOverlayFrame& frame) {
    shownSlots.push_back(frame.shown.id - 1);
    EXPECT_EQ(frame.pictureSize, QSizeF(1920, 1080));
    // The painter works in picture pixels: 960 of 1920 covers 640 of the 1280 on screen, so x =
    // 100 turns green while x = 1000 stays black.
    painter.drawImage(QRectF(0, 0, 960, 1080), *frame.shown.image);  // left half, picture pixels
  });
  EXPECT_EQ(pixelAt({100, 360}), QColor(Qt::black));
  setOptions([](core::ViewOptions& o) { o.overlayEnabled = true; });
  EXPECT_EQ(pixelAt({100, 360}), QColor(Qt::green));
  EXPECT_EQ(pixelAt({1000, 360}), QColor(Qt::black));
  EXPECT_EQ(shownSlots.back(), ids::pictureReference);
  setOptions([](core::ViewOptions& o) { o.falseColor = true; });
  // The colour is ignored; the grab is needed to make the canvas paint, which runs the painter and
  // records the slot.
  pixelAt({100, 360});
  EXPECT_EQ(shownSlots.back(), ids::falseColorReference)
      << "the reference false colour goes through it too";
}

// This test sets no overlay painter, so it covers what the view paints by itself. The sample
// points keep clear of the split handle, which a grab would include.
TEST_F(PictureCanvasTest, TheStillCoversTheReferenceSideOfTheSplit) {
  canvas().setTexturesInitialized(true);
  showFrame(ids::picture, filled({1920, 1080}, Qt::black));
  showFrame(ids::pictureReference, filled({1920, 1080}, Qt::green));
  setOptions([](core::ViewOptions& o) {
    o.overlayEnabled = true;
    o.overlayMode = core::OverlayMode::splitVertical;
    o.splitPosition = 0.25;
  });
  // The picture fills the 1280 x 720 canvas: the left quarter is 320 wide.
  EXPECT_EQ(pixelAt({300, 100}), QColor(Qt::green));
  EXPECT_EQ(pixelAt({340, 100}), QColor(Qt::black));
  // Flipping swaps the sides while the dividing line stays at 320.
  setOptions([](core::ViewOptions& o) { o.overlayFlipped = true; });
  EXPECT_EQ(pixelAt({300, 100}), QColor(Qt::black));
  EXPECT_EQ(pixelAt({340, 100}), QColor(Qt::green));
  setOptions([](core::ViewOptions& o) {
    o.overlayMode = core::OverlayMode::splitHorizontal;
    o.overlayFlipped = false;
  });
  // The line is now at 720 x 0.25 = 180, between the two sampled heights.
  EXPECT_EQ(pixelAt({200, 170}), QColor(Qt::green));
  EXPECT_EQ(pixelAt({200, 190}), QColor(Qt::black));
  // Opacity: the still over the whole picture at half strength.
  setOptions([](core::ViewOptions& o) { o.overlayMode = core::OverlayMode::opacity; });
  for (const QPointF point : {QPointF(100, 100), QPointF(1200, 700)}) {
    const QColor blended = pixelAt(point);
    // Green 255 at half strength over black gives 127.5, and the tolerance absorbs rounding. The
    // strength is not set here, so this relies on its default.
    EXPECT_NEAR(blended.green(), 128, 2);
    EXPECT_EQ(blended.red(), 0);
  }
}

TEST_F(PictureCanvasTest, TheMaskEditorCoversThePictureWhileTheMaskIsOn) {
  canvas().setTexturesInitialized(true);
  showFrame(ids::picture, filled({1440, 1080}, Qt::white));
  QWidget* editor = view_->maskOverlay();
  EXPECT_TRUE(editor->isHidden());
  // The mask is switched on the canvas but the editor is read from the view, so the link between
  // the two is covered.
  canvas().setMaskActive(true);
  EXPECT_FALSE(editor->isHidden());
  EXPECT_EQ(editor->geometry(), QRect(160, 0, 960, 720)) << "over the pillarboxed picture";
  canvas().setMaskActive(false);
  EXPECT_TRUE(editor->isHidden());
}

TEST_F(PictureCanvasTest, TheFalseColourLegendSlidesInWithFalseColour) {
  view_->setFalseColourShown(true);
  // The legend opens over time, so its width is polled; the canvas must give up exactly the 82
  // pixels the legend takes.
  ASSERT_TRUE(testing::waitUntil([&] { return view_->legendReveal()->width() == 82; }, 2000));
  EXPECT_EQ(canvas().width(), 1280 - 82);
  view_->setFalseColourShown(false);
  ASSERT_TRUE(testing::waitUntil([&] { return view_->legendReveal()->width() == 0; }, 2000));
}

TEST(ChromaticityViewTest, HoverGivesTheChromaticityPointAndLeavingClearsIt) {
  imaging::TextureRegistry registry;
  registry.add(ids::chromaticity, {1, 0, 0, nullptr});
  ChromaticityView view(registry);
  view.resize(296, 296);  // unscaled: one unit per pixel
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_EQ(chromaticityAt({10, 0}).x, 0.0);
  // The chart starts 10 units in and spans 256 units for 0.9, or 0.003515625 per unit, so x = 266
  // maps to 0.9. Vertically the value falls from 1.0 with an offset of 20: y = 236 gives 1 - 256 x
  // 0.9 / 256 = 0.1.
  EXPECT_NEAR(chromaticityAt({10 + 256, 0}).x, 0.9, 1e-12);
  EXPECT_NEAR(chromaticityAt({0, 236}).y, 1.0 - 256 * 0.9 / 256, 1e-12);

  QTest::mouseMove(&view, QPoint(10 + 138, 10 + 100));  // paint-area point (138, 100)
  ASSERT_TRUE(view.hoverPoint().has_value());
  // Widget point (148, 110) less the 10-pixel margin is (138, 100). Then x = (138 - 10) x
  // 0.003515625 = 0.45 and y = 1 - (100 + 20) x 0.003515625 = 0.578125.
  EXPECT_NEAR(view.hoverPoint()->x, 128 * 0.003515625, 1e-12);
  EXPECT_NEAR(view.hoverPoint()->y, 1 - 120 * 0.003515625, 1e-12);
  QEvent leave(QEvent::Leave);
  // sendEvent delivers synchronously and does not take ownership, so the event can live on the
  // stack and the check needs no wait.
  QCoreApplication::sendEvent(&view, &leave);
  EXPECT_FALSE(view.hoverPoint().has_value());

  // The texture shows on the black square once textures are initialised.
  QImage texture(256, 256, QImage::Format_RGBA8888);
  texture.fill(QColor(0, 255, 0));
  registry.publish(ids::chromaticity, {1, 256, 256, std::make_shared<const QImage>(texture)});
  EXPECT_EQ(view.grab().toImage().pixelColor(50, 50), QColor(Qt::black));
  view.setTexturesInitialized(true);
  EXPECT_EQ(view.grab().toImage().pixelColor(50, 50), QColor(0, 255, 0));
}

}  // namespace
}  // namespace nrv::ui
