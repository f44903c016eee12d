// The graticule painters on plain images: the false-colour legend, the double diamond, the mask
// shading, the thumbnail and the vectorscope graticule; and the layer cache that keeps them.
#include "ui/scopes/model/vectorscope_targets.h"
#include "ui/scopes/painters/diamond_graticule_painter.h"
#include "ui/scopes/painters/false_color_legend_painter.h"
#include "ui/scopes/painters/layer_cache.h"
#include "ui/scopes/painters/mask_shade_painter.h"
#include "ui/scopes/painters/thumbnail_image_painter.h"
#include "ui/scopes/painters/vectorscope_graticule_painter.h"

#include <QImage>
#include <QLineF>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace nrv::ui {
namespace {

// Each test paints onto a transparent image and then reads single pixels back, so any ink found
// there comes from the painter under test. The legend, diamond, mask and thumbnail tests go
// through painted(), and the vectorscope tests add a zoom on top of it and look points up in a
// target's own turned frame. Expected positions are worked out in the painter's units and then
// sampled with a small tolerance, because antialiasing may put a stroke on either neighbouring
// row. The layer cache test differs: it keeps one target image across several painters and counts
// how often the draw callback runs.
QImage transparentImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The callback gets a painter with the identity transform, so its units are image pixels unless it
// scales the painter itself.
QImage painted(int width, int height, const std::function<void(QPainter&)>& paint) {
  QImage image = transparentImage(width, height);
  QPainter painter(&image);
  paint(painter);
  return image;
}

// Coordinates are truncated, so (36, 44.5) reads row 44. Any alpha above zero counts, even a faint
// antialiased edge. The point must lie inside the image, as no bounds are checked here.
bool inked(const QImage& image, QPointF p) {
  return qAlpha(image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()))) > 0;
}

// --- False-colour legend --------------------------------------------------------------------

constexpr int kLegendWidth = 82;
// The scale spans 118 levels, from -9 to 109, so 590 gives exactly 5 pixels a level and whole
// levels fall on whole rows: level 50 is at (109 - 50) * 5 = 295.
constexpr int kLegendHeight = 590;

QImage paintedLegend(std::vector<FalseColorStop> stops) {
  return painted(kLegendWidth, kLegendHeight, [&](QPainter& painter) {
    FalseColorLegendPainter(std::move(stops)).paint(painter, QSizeF(kLegendWidth, kLegendHeight));
  });
}

// Samples column 61, in the right half where the bands are painted, clear of the ticks that end at
// column 41.
QColor bandAt(const QImage& legend, double ire) {
  const double y = FalseColorLegendPainter::levelY(ire, kLegendHeight);
  return legend.pixelColor(kLegendWidth * 3 / 4, static_cast<int>(y));
}

TEST(FalseColorLegendPainter, LevelsMapFromMinus9AtTheBottomTo109AtTheTop) {
  EXPECT_DOUBLE_EQ(FalseColorLegendPainter::levelY(-9, 118), 118);
  EXPECT_DOUBLE_EQ(FalseColorLegendPainter::levelY(109, 118), 0);
  EXPECT_DOUBLE_EQ(FalseColorLegendPainter::levelY(50, 118), 118 - 59);
}

TEST(FalseColorLegendPainter, EachStopColoursTheBandUpToTheNextStop) {
  // The stops come in descending order, so the colours below match only if the painter orders them
  // by level itself. Levels 49 and 51 are rows 300 and 290, 5 pixels either side of the boundary
  // at 295.
  const QImage legend =
      paintedLegend({{50, 0, 255, 0, 255}, {0, 0, 0, 255, 255}});  // given out of order
  EXPECT_EQ(bandAt(legend, -5).alpha(), 0) << "nothing below the first stop";
  EXPECT_EQ(bandAt(legend, 10), QColor(0, 0, 255));
  EXPECT_EQ(bandAt(legend, 49), QColor(0, 0, 255));
  EXPECT_EQ(bandAt(legend, 51), QColor(0, 255, 0));
  EXPECT_EQ(bandAt(legend, 108), QColor(0, 255, 0)) << "the last stop reaches the top";
  // Column 20 lies left of the ticks, and row 200 is level 69, just below the tick of 70, so
  // neither a tick nor a figure is expected at this pixel.
  EXPECT_EQ(legend.pixelColor(kLegendWidth / 4, 200).alpha(), 0)
      << "the left half holds only the scale";
}

// With one stop there is no next stop to end the band. The boundary is at row 45; level 99 is row
// 50, below it, and level 104 is row 25, above it.
TEST(FalseColorLegendPainter, ASingleStopPaintsOnlyAboveItsLevel) {
  const QImage legend = paintedLegend({{100, 255, 0, 0, 255}});
  EXPECT_EQ(bandAt(legend, 99).alpha(), 0);
  EXPECT_EQ(bandAt(legend, 104), QColor(255, 0, 0));
}

TEST(FalseColorLegendPainter, WithoutStopsOnlyTheScaleIsDrawn) {
  const QImage legend = paintedLegend({});
  for (double ire : {-5.0, 30.0, 105.0}) {
    EXPECT_EQ(bandAt(legend, ire).alpha(), 0) << ire;
  }
  // 21 ticks from (W/2 - 10, y) to (W/2, y), and a figure left of each.
  for (int k = 0; k <= 20; ++k) {
    const double y = FalseColorLegendPainter::levelY(5 * k, kLegendHeight);
    // The sample is at column 36, the middle of a tick from 31 to 41. A thin line centred on a
    // whole y may fill the row above or below it, so both are tried: for level 100, rows 44 and
    // 45.
    EXPECT_TRUE(inked(legend, {kLegendWidth / 2.0 - 5, y - 0.5}) ||
                inked(legend, {kLegendWidth / 2.0 - 5, y}))
        << "tick " << 5 * k;
    bool figure = false;
    // The search stops at column 30, before the tick begins, so the tick's own ink cannot pass for
    // a figure. Its 13 rows are fewer than the 25 between ticks, so a neighbour's search area
    // never overlaps this one.
    for (int x = 0; x < kLegendWidth / 2 - 10 && !figure; ++x) {
      for (int dy = -10; dy <= 2 && !figure; ++dy) {
        figure = inked(legend, {static_cast<double>(x), y + dy});
      }
    }
    EXPECT_TRUE(figure) << "figure " << 5 * k;
  }
}

// --- Double diamond -------------------------------------------------------------------------

TEST(DiamondGraticulePainter, CornersJoinTheCentreAndTheirTip) {
  const QImage diamond =
      painted(256, 256, [](QPainter& painter) { DiamondGraticulePainter().paint(painter); });
  // These are midpoints worked out from the end points: halfway from (0, 64) to the top tip (128,
  // 0) is (64, 32). The loop below accepts ink one row above or below as well.
  const QPointF onLines[] = {
      {128, 200},   // centre line
      {64, 32},     // (0, 64) to the top tip
      {64, 96},     // (0, 64) to the centre
      {191.5, 96},  // (255, 64) to the centre
      {64, 224},    // (0, 192) to the bottom tip
      {191.5, 224}  // (255, 192) to the bottom tip
  };
  for (QPointF p : onLines) {
    EXPECT_TRUE(inked(diamond, p) || inked(diamond, p + QPointF(0, 1)) ||
                inked(diamond, p - QPointF(0, 1)))
        << p.x() << ", " << p.y();
  }
  // Column 64 crosses the corner's two lines at rows 32 and 96, so row 64 is midway between them.
  // The next point lies in the gap to the right of the centre, between the upper and lower
  // diamonds.
  EXPECT_FALSE(inked(diamond, {64, 64})) << "between the two lines of a corner";
  EXPECT_FALSE(inked(diamond, {200, 150}));
  // Labels below each corner point, at (x - 5, y + 5), 10 wide.
  const auto labelled = [&](QRect box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = std::max(0, box.left()); x <= std::min(255, box.right()); ++x) {
        const QColor c = diamond.pixelColor(x, y);
        // Takes only fairly opaque pixels whose red is within 40 of 0x9E, that is 119 to 197, so
        // faint glyph edges do not count as a label.
        if (c.alpha() > 100 && std::abs(c.red() - 0x9E) < 40) {
          return true;
        }
      }
    }
    return false;
  };
  // A label 10 wide that starts 5 left of its corner is cut by the image edge: at x = 0 only
  // columns 0 to 5 remain, and at x = 255 only 250 to 255.
  EXPECT_TRUE(labelled(QRect(0, 69, 6, 10)));
  EXPECT_TRUE(labelled(QRect(250, 197, 6, 10)));
}

// --- Mask shading and thumbnail -------------------------------------------------------------

TEST(MaskShadePainter, ShadesEverythingButTheMask) {
  const QImage shaded = painted(100, 50, [](QPainter& painter) {
    MaskShadePainter(core::RectF{20, 10, 60, 40}).paint(painter, QSizeF(100, 50));
  });
  EXPECT_EQ(qAlpha(shaded.pixel(30, 20)), 0);
  EXPECT_EQ(qAlpha(shaded.pixel(59, 39)), 0);
  const QColor outside = shaded.pixelColor(5, 5);
  // An alpha of 178 is about 70 % of 255. The tolerance allows for rounding when the shade is
  // stored with premultiplied alpha.
  EXPECT_NEAR(outside.alpha(), 178, 2);
  EXPECT_EQ(outside.red(), 255);
  EXPECT_EQ(outside.green(), 0);
  EXPECT_NEAR(shaded.pixelColor(80, 45).alpha(), 178, 2);
}

TEST(ThumbnailImagePainter, DrawsTheImageUnscaledAtTheOrigin) {
  QImage thumbnail(kThumbnailWidth, kThumbnailHeight, QImage::Format_ARGB32_Premultiplied);
  thumbnail.fill(QColor(10, 200, 30));
  // The canvas is larger than the thumbnail, so that scaling or an offset would show: pixel (159,
  // 89) must be the last one covered and column 160 must stay clear.
  const QImage canvas = painted(
      200, 120, [&](QPainter& painter) { ThumbnailImagePainter(thumbnail).paint(painter); });
  EXPECT_EQ(canvas.pixelColor(0, 0), QColor(10, 200, 30));
  EXPECT_EQ(canvas.pixelColor(159, 89), QColor(10, 200, 30));
  EXPECT_EQ(canvas.pixelColor(160, 50).alpha(), 0);
  // A null image must be accepted and leave the canvas untouched.
  const QImage empty =
      painted(20, 20, [](QPainter& painter) { ThumbnailImagePainter(QImage()).paint(painter); });
  EXPECT_EQ(empty.pixelColor(5, 5).alpha(), 0);
}

// --- Vectorscope graticule ------------------------------------------------------------------

constexpr double kZoom = 4.0;  // painted four times larger, so single strokes are easy to find

QImage paintedGraticule(const VectorscopeGraticuleOptions& options) {
  const int side = static_cast<int>(kVectorscopeCanvasSide * kZoom);
  return painted(side, side, [&](QPainter& painter) {
    painter.scale(kZoom, kZoom);
    paintVectorscopeGraticule(painter, options);
  });
}

// A point in the target's own frame (x along the line from the centre, y across it), on the
// zoomed image.
QPointF alongTarget(const QColor& colour, core::YUVColorSpaces standard, double along,
                    double across) {
  // Target positions are relative to the frame's centre, while the painter draws around the
  // canvas's centre. The offset is therefore taken from one centre, lengthened and turned, and
  // only then moved to the other and zoomed. With along = 5 and across = 0 the result lies 20
  // image pixels beyond the target.
  const QPointF p = vectorscopeTargetPosition(colour, standard) - kVectorscopeFrameCentre;
  const double angle = std::atan2(p.y(), p.x());
  const double r = std::hypot(p.x(), p.y()) + along;
  const QPointF rotated(r * std::cos(angle) - across * std::sin(angle),
                        r * std::sin(angle) + across * std::cos(angle));
  return (rotated + QPointF(kVectorscopeCanvasCentre, kVectorscopeCanvasCentre)) * kZoom;
}

// The strongest colour within a pixel of `p`.
QColor strongestNear(const QImage& image, QPointF p) {
  // Starts fully transparent, which is what comes back when nothing is painted there. The loops
  // reach two image pixels each way, half a canvas unit at kZoom, enough to meet a thin stroke but
  // not the opposite side of a box.
  QColor best(0, 0, 0, 0);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const QColor c = image.pixelColor(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy);
      if (c.alpha() > best.alpha()) {
        best = c;
      }
    }
  }
  return best;
}

// Compares which channels are on, not their exact values, so a blended stroke still matches: (200,
// 30, 20) looks like pure red. Anything with alpha under 60 counts as unpainted, whatever its
// colour.
bool looksLike(const QColor& seen, const QColor& target) {
  if (seen.alpha() < 60) {
    return false;
  }
  const auto channelOn = [](int value) { return value > 127; };
  return channelOn(seen.red()) == channelOn(target.red()) &&
         channelOn(seen.green()) == channelOn(target.green()) &&
         channelOn(seen.blue()) == channelOn(target.blue());
}

TEST(VectorscopeGraticule, BoxesFrameEveryTargetInItsColour) {
  for (core::YUVColorSpaces standard :
       {core::YUVColorSpaces::bt601, core::YUVColorSpaces::bt709, core::YUVColorSpaces::bt2020}) {
    const QImage graticule = paintedGraticule({standard, true, false});
    for (const VectorscopeTarget& target : vectorscopeColourTargets) {
      SCOPED_TRACE(target.label);
      // The 100 % box's four sides, 5 from the target; the 75 % box's far side, 2.5 from its
      // target.
      for (auto [along, across] : {std::pair{5.0, 0.0}, {-5.0, 0.0}, {0.0, 5.0}, {0.0, -5.0}}) {
        EXPECT_TRUE(
            looksLike(strongestNear(graticule, alongTarget(target.colour, standard, along, across)),
                      target.colour))
            << along << ", " << across;
      }
      const QColor reduced = seventyFivePercentOf(target.colour);
      const QPointF p75 = vectorscopeTargetPosition(reduced, standard) - kVectorscopeFrameCentre;
      const double r75 = std::hypot(p75.x(), p75.y());
      const QPointF p =
          vectorscopeTargetPosition(target.colour, standard) - kVectorscopeFrameCentre;
      // Negative, since the 75 % target is nearer the centre. alongTarget measures from the 100 %
      // target, so this offset moves the sample back to the 75 % target's radius; it relies on
      // both targets lying in the same direction.
      const double shorter = r75 - std::hypot(p.x(), p.y());
      EXPECT_TRUE(
          looksLike(strongestNear(graticule, alongTarget(target.colour, standard, shorter, 2.5)),
                    target.colour));
      // Beside the line to the centre, the box's inside stays clear: a trace there shows.
      EXPECT_LT(graticule.pixelColor(alongTarget(target.colour, standard, 2, 3).toPoint()).alpha(),
                60);
    }
  }
}

TEST(VectorscopeGraticule, UncolouredBoxesAreWhite) {
  const QImage graticule = paintedGraticule({core::YUVColorSpaces::bt709, false, false});
  for (const VectorscopeTarget& target : vectorscopeColourTargets) {
    const QColor seen =
        strongestNear(graticule, alongTarget(target.colour, core::YUVColorSpaces::bt709, 5, 0));
    EXPECT_TRUE(looksLike(seen, Qt::white)) << target.label << " " << seen.name().toStdString();
  }
}

TEST(VectorscopeGraticule, SmpteBoxesOnlyWhenAskedFor) {
  const QImage with = paintedGraticule({core::YUVColorSpaces::bt709, false, true});
  const QImage without = paintedGraticule({core::YUVColorSpaces::bt709, false, false});
  // The boxes are probed 2.5 from their target, on the side away from the centre. Checking the
  // same point in both images shows that the ink comes from the option and not from another part
  // of the graticule.
  for (const VectorscopeTarget& target : vectorscopeIqLines) {
    const QPointF edge = alongTarget(target.colour, core::YUVColorSpaces::bt709, 2.5, 0);
    EXPECT_TRUE(looksLike(strongestNear(with, edge), Qt::white)) << target.label;
    EXPECT_LT(strongestNear(without, edge).alpha(), 60) << target.label;
  }
}

TEST(VectorscopeGraticule, TheStandardMovesTheTargetsButNotTheSkinToneLine) {
  const QImage bt601 = paintedGraticule({core::YUVColorSpaces::bt601, true, false});
  const QImage bt709 = paintedGraticule({core::YUVColorSpaces::bt709, true, false});
  const QColor red(255, 0, 0);
  // One fixed image point, on the side of the BT.709 red box. The BT.601 image is read at that
  // same point, where red must be missing because its box sits elsewhere.
  const QPointF edge709 = alongTarget(red, core::YUVColorSpaces::bt709, 0, 5);
  EXPECT_TRUE(looksLike(strongestNear(bt709, edge709), red));
  EXPECT_FALSE(looksLike(strongestNear(bt601, edge709), red));
  // The skin-tone line: 124 degrees counter-clockwise from +U, so up and to the left.
  const double angle = -2.164208;
  const QPointF skin = (QPointF(kVectorscopeCanvasCentre, kVectorscopeCanvasCentre) +
                        QPointF(100 * std::cos(angle), 100 * std::sin(angle))) *
                       kZoom;
  // Image y grows downwards, so a negative sine means up. At 100 units from the centre the point
  // is about 56 left and 83 up.
  EXPECT_LT(std::cos(angle), 0);
  EXPECT_LT(std::sin(angle), 0);
  EXPECT_GT(strongestNear(bt601, skin).alpha(), 30);
  // Exact equality works because both images are sampled at the same pixels; any shift of the line
  // between standards would change the blend.
  EXPECT_EQ(strongestNear(bt601, skin), strongestNear(bt709, skin));
}

// --- Layer cache ----------------------------------------------------------------------------

TEST(LayerCache, DrawsAgainOnlyForANewKeyTransformOrSize) {
  LayerCache<int> cache;
  int draws = 0;
  const auto draw = [&](QPainter& layer) {
    ++draws;
    // The layer's painter works in the units of the cached rectangle, so these 10 by 10 units must
    // fill 20 by 20 pixels at scale 2.
    layer.fillRect(QRectF(0, 0, 10, 10), Qt::red);
  };
  QImage target = transparentImage(40, 40);
  const auto paintWith = [&](int key, double scale) {
    // Every call makes a new painter, so the cache has to compare the transform itself and cannot
    // rely on meeting the same painter again.
    QPainter painter(&target);
    painter.scale(scale, scale);
    cache.paint(painter, QRectF(0, 0, 10, 10), key, draw);
  };
  paintWith(1, 2.0);
  paintWith(1, 2.0);
  paintWith(1, 2.0);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(target.pixelColor(19, 19), QColor(Qt::red)) << "blitted at the painter's scale";
  // Has to be checked before the paint at scale 3, which covers this pixel too; the target is
  // never cleared between paints.
  EXPECT_EQ(target.pixelColor(21, 21).alpha(), 0);
  // Key and scale change one at a time, so each count shows that this one change alone causes a
  // redraw.
  paintWith(2, 2.0);
  EXPECT_EQ(draws, 2);
  paintWith(2, 3.0);
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(target.pixelColor(29, 29), QColor(Qt::red));
  EXPECT_EQ(cache.redrawCount(), 3);
}

}  // namespace
}  // namespace nrv::ui
