// The painted graticules against traces the real renderer library draws: colour bars land inside
// the vectorscope's target boxes in every colour standard, and flat frames lie on the waveform
// scale's lines, within a pixel. Each case is grabbed to PNG under <build>/screenshots/.
#include "rendered_scopes_fixture.h"

#include "ui/controls/panel_animation.h"
#include "ui/main/picture/chromaticity_view.h"
#include "ui/main/tests/colour_bars.h"
#include "ui/scopes/model/scope_kinds.h"
#include "ui/scopes/model/vectorscope_colour_standard.h"
#include "ui/scopes/model/vectorscope_targets.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/model/waveform_scale.h"
#include "ui/scopes/painters/chromaticity_diagram_painter.h"
#include "ui/scopes/widgets/square_scope_column.h"
#include "ui/scopes/widgets/vectorscope_panel.h"
#include "ui/scopes/widgets/waveform_panel.h"
#include "ui/scopes/widgets/waveform_scope_view.h"

#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/render_request.h"
#include "imaging/renderer/renderer_service.h"

#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/frame_sender.h"
#include "imaging/textures/texture_startup.h"

#include <array>
#include <cmath>
#include <optional>

namespace nrv::ui {
namespace {

using core::ScopeTypes;
using core::WFScaleTypes;
using core::YUVColorSpaces;
using testing::difference;
using testing::flatFrame;
using testing::flatYccFrame;
using testing::kFrameHeight;
using testing::kFrameWidth;
using testing::waitUntil;

// Eight vertical bars (white, yellow, cyan, green, magenta, red, blue, black) at `level`.
std::vector<std::uint8_t> colourBars(std::uint8_t level) {
  constexpr std::array<std::array<bool, 3>, 8> bars{
      {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}}};
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(kFrameWidth) * kFrameHeight * 4);
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      const auto& bar = bars[static_cast<std::size_t>(x * 8 / kFrameWidth)];
      std::uint8_t* pixel = &frame[(static_cast<std::size_t>(y) * kFrameWidth + x) * 4];
      for (int c = 0; c < 3; ++c) {
        pixel[c] = bar[static_cast<std::size_t>(c)] ? level : 0;
      }
      pixel[3] = 255;
    }
  }
  return frame;
}

// Whether a painted pixel has the target's hue: the same channels lit, ignoring brightness.
bool hasHueOf(QColor seen, QColor target) {
  const int strongest = std::max({seen.red(), seen.green(), seen.blue()});
  if (strongest < 40) {
    return false;
  }
  const auto lit = [strongest](int channel) { return channel * 2 > strongest; };
  return lit(seen.red()) == (target.red() > 0) && lit(seen.green()) == (target.green() > 0) &&
         lit(seen.blue()) == (target.blue() > 0);
}

class ScopeAlignmentTest : public testing::RenderedScopesFixture {};

// --- Vectorscope ----------------------------------------------------------------------------

struct TraceSpot {
  QPointF centre;  // panel pixels
  bool found = false;
};

// The weighted centre of what the trace added near `expected` (panel pixels).
TraceSpot traceNear(const QImage& graticule, const QImage& withTrace, QPointF expected,
                    double radius) {
  double weight = 0;
  QPointF sum;
  for (int y = static_cast<int>(expected.y() - radius);
       y <= static_cast<int>(expected.y() + radius); ++y) {
    for (int x = static_cast<int>(expected.x() - radius);
         x <= static_cast<int>(expected.x() + radius); ++x) {
      const int added = difference(withTrace.pixelColor(x, y), graticule.pixelColor(x, y));
      if (added > 60) {
        weight += added;
        sum += QPointF(x + 0.5, y + 0.5) * added;
      }
    }
  }
  return {weight > 0 ? sum / weight : QPointF(), weight > 0};
}

// Whether `point` lies inside the painted box of the target's colour: walking from it along the
// box's own axes (the box is turned towards the centre) meets the box's stroke in all four
// directions before `reach` pixels.
bool insidePaintedBox(const QImage& graticule, QPointF point, double angle, QColor colour,
                      double reach) {
  const QPointF along(std::cos(angle), std::sin(angle));
  const QPointF across(-along.y(), along.x());
  for (QPointF direction : {along, -along, across, -across}) {
    bool met = false;
    for (double step = 0; step <= reach && !met; step += 0.25) {
      const QPointF p = point + direction * step;
      met = hasHueOf(graticule.pixelColor(p.toPoint()), colour);
    }
    if (!met) {
      return false;
    }
  }
  return true;
}

struct BarsCase {
  YUVColorSpaces standard;
  std::uint8_t level;  // 255: 100 % bars, framed by the large boxes; 191: 75 % bars, the small ones
};

TEST_F(ScopeAlignmentTest, ColourBarsLandInsideTheirTargetBoxesInEveryStandard) {
  VectorscopePanel& panel = *scopes().squareScope()->vectorscope();
  for (BarsCase c :
       {BarsCase{YUVColorSpaces::bt601, 255}, BarsCase{YUVColorSpaces::bt601, 191},
        BarsCase{YUVColorSpaces::bt709, 255}, BarsCase{YUVColorSpaces::bt709, 191},
        BarsCase{YUVColorSpaces::bt2020, 255}, BarsCase{YUVColorSpaces::bt2020, 191}}) {
    const QString name =
        QStringLiteral("scopes_vectorscope_%1_bars%2.png")
            .arg(colourStandardLabel(c.standard).remove('.').toLower(), QString::number(c.level));
    SCOPED_TRACE(name.toStdString());
    setSettings([&](core::AppSettings& s) {
      s.colorSpaceOverride = core::rendererColorSpaceFor(c.standard);
    });
    ASSERT_EQ(panel.model().graticule.standard, c.standard);
    clearScopes();
    const QImage graticule = shoot(panel, QStringLiteral("scopes_vectorscope_graticule.png"));
    render(colourBars(c.level), c.standard);
    const QImage withTrace = shoot(panel, name);

    const QTransform toPanel = panel.contentTransform();
    const double scale = toPanel.m11();
    const bool full = c.level == 255;
    const double boxSide = full ? 10.0 : 5.0;
    for (const VectorscopeTarget& target : vectorscopeColourTargets) {
      SCOPED_TRACE(target.label);
      const QColor colour = full ? target.colour : seventyFivePercentOf(target.colour);
      const QPointF inFrame = vectorscopeTargetPosition(colour, c.standard);
      const QPointF expected = toPanel.map(inFrame + QPointF(10, 10));
      const TraceSpot spot = traceNear(graticule, withTrace, expected, boxSide * scale);
      ASSERT_TRUE(spot.found) << "no trace near the target";
      const QPointF fromCentre = inFrame - kVectorscopeFrameCentre;
      const double angle = std::atan2(fromCentre.y(), fromCentre.x());
      EXPECT_TRUE(
          insidePaintedBox(graticule, spot.centre, angle, target.colour, boxSide * scale + 1.0))
          << "trace at " << spot.centre.x() << ", " << spot.centre.y() << " for a target at "
          << expected.x() << ", " << expected.y();
    }
  }
  shoot(window_, QStringLiteral("scopes_main_screen_bars.png"));
}

// --- Waveforms ------------------------------------------------------------------------------

struct YccCodes {
  std::uint8_t y, cb, cr;
};

struct LineCase {
  const char* name;
  ScopeTypes kind;
  WFScaleTypes scaleType;
  std::uint8_t level;                          // of a flat grey frame
  int line;                                    // the scale line it must lie on
  std::optional<YccCodes> ycc = std::nullopt;  // a flat Y'CbCr frame in place of the grey one
  double column = 0.5;                         // where to look, as a share of the texture width
};

// The centre of the painted line near `y` (canvas rows around it), at column x. Rows count by how
// much brighter than the dark background they are.
std::optional<double> paintedLineNear(const QImage& image, int x, double y) {
  constexpr int kBackground = 20;
  double weight = 0;
  double sum = 0;
  for (int row = static_cast<int>(y) - 3; row <= static_cast<int>(y) + 3; ++row) {
    const int brightness = std::max(0, qGray(image.pixel(x, row)) - kBackground);
    weight += brightness;
    sum += (row + 0.5) * brightness;
  }
  return weight > 0 ? std::optional(sum / weight) : std::nullopt;
}

TEST_F(ScopeAlignmentTest, FlatFramesLieOnTheirScaleLines) {
  const LineCase cases[] = {
      {"luma_white_on_100_percent", ScopeTypes::luma, WFScaleTypes::percentage, 255, 0},
      {"luma_black_on_0_percent", ScopeTypes::luma, WFScaleTypes::percentage, 0, 10},
      {"rgb_white_on_100_percent", ScopeTypes::rgbOverlayed, WFScaleTypes::percentage, 255, 0},
      {"rgb_black_on_0_percent", ScopeTypes::rgbOverlayed, WFScaleTypes::percentage, 0, 10},
      {"rgb_white_on_256", ScopeTypes::rgbOverlayed, WFScaleTypes::bits, 255, 0},
      {"rgb_grey_on_128", ScopeTypes::rgbOverlayed, WFScaleTypes::bits, 128, 4},
      {"black_level_black_on_0", ScopeTypes::rgbBlackLevel, WFScaleTypes::percentage, 0, 15},
      // The YUV parade's thirds: Y, then Cb (middle), then Cr (last); -50 % .. +50 % of colour
      // difference share the rows of luma's 0 % .. 100 %.
      {"yuv_parade_cb_16_on_minus_50", ScopeTypes::yuvParade, WFScaleTypes::percentage, 0, 10,
       YccCodes{126, 16, 128}},
      {"yuv_parade_cb_128_on_0", ScopeTypes::yuvParade, WFScaleTypes::percentage, 0, 5,
       YccCodes{126, 128, 128}},
      {"yuv_parade_cb_240_on_50", ScopeTypes::yuvParade, WFScaleTypes::percentage, 0, 0,
       YccCodes{126, 240, 128}},
      {"yuv_parade_cr_16_on_minus_50", ScopeTypes::yuvParade, WFScaleTypes::percentage, 0, 10,
       YccCodes{126, 128, 16}, 0.83},
      {"yuv_parade_cr_128_on_0", ScopeTypes::yuvParade, WFScaleTypes::percentage, 0, 5,
       YccCodes{126, 128, 128}, 0.83},
      {"yuv_parade_cr_240_on_50", ScopeTypes::yuvParade, WFScaleTypes::percentage, 0, 0,
       YccCodes{126, 128, 240}, 0.83},
      {"yuv_parade_y_235_on_50", ScopeTypes::yuvParade, WFScaleTypes::percentage, 0, 0,
       YccCodes{235, 128, 128}, 0.17},
  };
  WaveformScopeView& view = *scopes().waveformPanel(0)->scopeView();
  ASSERT_EQ(view.canvasTransform(), QTransform()) << "one canvas unit a pixel";
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    setSettings([&](core::AppSettings& s) {
      s.scopeLayout[0] = c.kind;
      s.scaleTypes[core::enumIndex(c.kind)] = c.scaleType;
    });
    clearScopes();
    const QImage scale = shoot(view, QStringLiteral("scopes_waveform_scale.png"));
    if (c.ycc) {
      render(flatYccFrame(c.ycc->y, c.ycc->cb, c.ycc->cr), YUVColorSpaces::bt709,
             nrv_rocl_pixfmt_uyvy_422);
    } else {
      render(flatFrame(c.level), YUVColorSpaces::bt709);
    }
    const QImage withTrace = shoot(view, QStringLiteral("scopes_waveform_%1.png").arg(c.name));

    const int x = static_cast<int>(waveformTextureLeft(true) + kWaveformTextureWidth * c.column);
    const double lineY =
        waveformScale(c.kind, c.scaleType).lines.at(static_cast<std::size_t>(c.line)).u +
        kWaveformTextureTop;
    const std::optional<double> painted = paintedLineNear(scale, x, lineY);
    ASSERT_TRUE(painted) << "no scale line painted";
    EXPECT_NEAR(*painted, lineY, 0.5) << "the line is where the scale puts it";
    // The rows the trace fills.
    int top = -1;
    int bottom = -1;
    for (int row = 0; row < withTrace.height(); ++row) {
      if (difference(withTrace.pixelColor(x, row), scale.pixelColor(x, row)) > 60) {
        top = top < 0 ? row : top;
        bottom = row + 1;
      }
    }
    ASSERT_GE(top, 0) << "no trace";
    const double distance = std::max({0.0, top - *painted, *painted - bottom});
    EXPECT_LE(distance, 1.0) << "trace rows " << top << " to " << bottom << ", line at "
                             << *painted;
  }
}

// --- Vectorscope bins on the graticule's coordinates -------------------------------------------

// Grey has no colour difference: its bin must be centred on the graticule's centre (128, 128)
// at every zoom, where half a bin off is 2.5 pixels at zoom 5.
TEST_F(ScopeAlignmentTest, GreyLandsOnTheVectorscopeCentreAtEveryZoom) {
  VectorscopePanel& panel = *scopes().squareScope()->vectorscope();
  for (const double zoom : {1.0, 5.0}) {
    SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
    setSettings([&](core::AppSettings& s) { s.vScopeScale = zoom; });
    ASSERT_TRUE(waitUntil([&] { return panel.shownScale() == zoom && !panel.isZooming(); }));
    clearScopes();
    const QImage graticule = shoot(panel, QStringLiteral("scopes_vectorscope_graticule.png"));
    render(flatFrame(128), YUVColorSpaces::bt709);
    const QImage withTrace = shoot(
        panel, QStringLiteral("scopes_vectorscope_grey_zoom%1.png").arg(static_cast<int>(zoom)));
    const QRectF image = panel.imageRect();
    const QPointF expected = panel.contentTransform().map(
        image.topLeft() + kVectorscopeFrameCentre * (image.width() / 256.0));
    const double pixelsPerBin = panel.contentTransform().m11() * image.width() / 256.0;
    const TraceSpot spot = traceNear(graticule, withTrace, expected, pixelsPerBin + 2);
    ASSERT_TRUE(spot.found);
    // At zoom 1 a bin is about a pixel, which the raster can place only to half a pixel.
    const double tolerance = std::max(0.3 * pixelsPerBin, 0.75);
    EXPECT_NEAR(spot.centre.x(), expected.x(), tolerance);
    EXPECT_NEAR(spot.centre.y(), expected.y(), tolerance);
  }
  setSettings([](core::AppSettings& s) { s.vScopeScale = 1.0; });
}

// --- Chromaticity ---------------------------------------------------------------------------

// White in BT.709 lies on D65 (0.3127, 0.3290): the pointer on its rendered dot reads that point.
TEST_F(ScopeAlignmentTest, TheChromaticityHoverReadsTheRenderedDot) {
  setSettings([](core::AppSettings& s) { s.squareScopeType = core::SquareScopeTypes::chroma; });
  ChromaticityView& view = *scopes().squareScope()->chromaticity();
  ASSERT_TRUE(waitUntil([&] { return view.isVisible(); }));
  QTest::qWait(kPanelAnimationMs + 100);  // the page has faded in
  view.setDiagramPainter({});             // its white point would cover the dot
  clearScopes();
  const QImage empty = shoot(view, QStringLiteral("scopes_chromaticity_empty.png"));
  render(flatFrame(255), YUVColorSpaces::bt709);
  const QImage withDot = shoot(view, QStringLiteral("scopes_chromaticity_white.png"));
  double weight = 0;
  QPointF sum;
  for (int y = 0; y < withDot.height(); ++y) {
    for (int x = 0; x < withDot.width(); ++x) {
      const int added = difference(withDot.pixelColor(x, y), empty.pixelColor(x, y));
      if (added > 60) {
        weight += added;
        sum += QPointF(x + 0.5, y + 0.5) * added;
      }
    }
  }
  ASSERT_GT(weight, 0) << "no dot";
  const QPointF dot = sum / weight;
  QTest::mouseMove(&view, dot.toPoint());
  ASSERT_TRUE(waitUntil([&] { return view.hoverPoint().has_value(); }));
  EXPECT_NEAR(view.hoverPoint()->x, 0.3127, 0.008);
  EXPECT_NEAR(view.hoverPoint()->y, 0.3290, 0.008);
  view.setDiagramPainter(paintColourTemperature);
  setSettings([](core::AppSettings& s) { s.squareScopeType = core::SquareScopeTypes::vector; });
}

// The diagram painted over the texture shares its coordinates: the renderer's dots of the
// BT.709 primaries and of white sit on the BT.709 triangle's corners and on D65, and the loci
// pass through their known points. Positions are worked out here from the plot frame: x from 0
// at 10 to 0.9 at 266 of the 276 paint area, y from 0 at 266 up to 0.9 at 10, the area 10 in from
// the view's content.
TEST_F(ScopeAlignmentTest, TheDiagramLiesOnTheRenderedChromaticities) {
  setSettings([](core::AppSettings& s) { s.squareScopeType = core::SquareScopeTypes::chroma; });
  ChromaticityView& view = *scopes().squareScope()->chromaticity();
  ASSERT_TRUE(waitUntil([&] { return view.isVisible(); }));
  QTest::qWait(kPanelAnimationMs + 100);  // the page has faded in
  const QTransform toView = view.contentTransform();
  const auto expectedAt = [&](double x, double y) {
    return toView.map(QPointF(10 + 10 + x * 256 / 0.9, 10 + 266 - y * 256 / 0.9));
  };
  clearScopes();
  const QImage diagram = shoot(view, QStringLiteral("scopes_chromaticity_diagram.png"));
  // The dots alone: the diagram's own white point would cover white's.
  view.setDiagramPainter({});
  const QImage bare = shoot(view, QStringLiteral("scopes_chromaticity_bare.png"));
  render(testing::barsRgba(
             kFrameWidth, kFrameHeight,
             std::array<testing::Rgb, 4>{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}}),
         YUVColorSpaces::bt709);
  const QImage withDots = shoot(view, QStringLiteral("scopes_chromaticity_primaries.png"));
  view.setDiagramPainter(paintColourTemperature);

  // How far the nearest pixel the diagram painted lies from `point`.
  const auto nearestStroke = [&](QPointF point) {
    double nearest = 1e9;
    for (int y = static_cast<int>(point.y()) - 6; y <= static_cast<int>(point.y()) + 6; ++y) {
      for (int x = static_cast<int>(point.x()) - 6; x <= static_cast<int>(point.x()) + 6; ++x) {
        if (difference(diagram.pixelColor(x, y), bare.pixelColor(x, y)) > 90) {
          nearest = std::min(nearest, std::hypot(x + 0.5 - point.x(), y + 0.5 - point.y()));
        }
      }
    }
    return nearest;
  };
  const double pixel = toView.m11();
  struct Mark {
    const char* name;
    double x, y;
  };
  for (const Mark& corner : {Mark{"red", 0.64, 0.33}, Mark{"green", 0.30, 0.60},
                             Mark{"blue", 0.15, 0.06}, Mark{"white", 0.3127, 0.329}}) {
    SCOPED_TRACE(corner.name);
    const QPointF expected = expectedAt(corner.x, corner.y);
    double weight = 0;
    QPointF sum;
    for (int y = static_cast<int>(expected.y() - 4 * pixel);
         y <= static_cast<int>(expected.y() + 4 * pixel); ++y) {
      for (int x = static_cast<int>(expected.x() - 4 * pixel);
           x <= static_cast<int>(expected.x() + 4 * pixel); ++x) {
        const int added = difference(withDots.pixelColor(x, y), bare.pixelColor(x, y));
        if (added > 60) {
          weight += added;
          sum += QPointF(x + 0.5, y + 0.5) * added;
        }
      }
    }
    ASSERT_GT(weight, 0) << "no rendered dot near " << expected.x() << ", " << expected.y();
    const QPointF dot = sum / weight;
    EXPECT_LE(std::hypot(dot.x() - expected.x(), dot.y() - expected.y()), 1.5 * pixel)
        << "the texture's dot at " << dot.x() << ", " << dot.y();
    EXPECT_LE(nearestStroke(expected), 1.0) << "the diagram's mark is not on the point";
  }
  const QColor atD65 = diagram.pixelColor(expectedAt(0.3127, 0.329).toPoint());
  EXPECT_GT(atD65.red(), 2 * atD65.blue()) << "the white point is drawn red";
  for (const Mark& point :
       {Mark{"spectral 439 nm", 0.16972, 0.00868}, Mark{"spectral top", 0.10349, 0.82375},
        Mark{"spectral 644 nm", 0.72241, 0.27759}, Mark{"BT.2020 green", 0.170, 0.797},
        Mark{"1668 K", 0.56453, 0.40293}, Mark{"8000 K", 0.29523, 0.30481}}) {
    SCOPED_TRACE(point.name);
    EXPECT_LE(nearestStroke(expectedAt(point.x, point.y)), 1.0);
  }
  setSettings([](core::AppSettings& s) { s.squareScopeType = core::SquareScopeTypes::vector; });
}

// --- Traces at the default window size ------------------------------------------------------

// The texture columns to look at: each bar's middle, and in a parade each bar's middle in
// each third.
std::vector<int> barColumns(ScopeTypes kind) {
  std::vector<int> columns;
  const bool parade = kind == ScopeTypes::rgbParade || kind == ScopeTypes::yuvParade;
  const int thirds = parade ? 3 : 1;
  const double span = kWaveformTextureWidth / thirds;
  for (int third = 0; third < thirds; ++third) {
    for (int bar = 0; bar < 8; ++bar) {
      columns.push_back(static_cast<int>(third * span + (bar + 0.5) * span / 8.0));
    }
  }
  return columns;
}

// At 1280 x 720 the waveform panels are drawn at about 0.7 of their size. Every texel row the
// renderer lit at a bar's column shows on the screen there: no bar level disappears.
TEST_F(ScopeAlignmentTest, EveryBarLevelShowsAtTheDefaultWindowSize) {
  window_.resize(1280, 720);
  ASSERT_TRUE(waitUntil([&] { return window_.size() == QSize(1280, 720); }));
  QTest::qWait(300);  // the layout settles
  clearScopes();
  std::vector<QImage> scales;
  for (int panel = 0; panel < 3; ++panel) {
    scales.push_back(shoot(*scopes().waveformPanel(panel)->scopeView(),
                           QStringLiteral("scopes_small_scale.png")));
  }
  render(colourBars(191), YUVColorSpaces::bt709);
  shoot(window_, QStringLiteral("scopes_main_screen_1280x720_bars.png"));
  const ScopeTypes kinds[] = {ScopeTypes::luma, ScopeTypes::rgbOverlayed, ScopeTypes::rgbParade};
  for (int panel = 0; panel < 3; ++panel) {
    WaveformScopeView& view = *scopes().waveformPanel(panel)->scopeView();
    ASSERT_EQ(view.model().scale.kind, kinds[panel]);
    SCOPED_TRACE(waveformTypeLabel(kinds[panel]).toStdString());
    const QImage shot = shoot(view, QStringLiteral("scopes_small_%1.png").arg(panel));
    ASSERT_LT(view.canvasTransform().m22(), 0.8) << "the panel is drawn smaller than its texture";
    const int slotId = waveformTextureSlots(kinds[panel]).live;
    const std::shared_ptr<const QImage> texture = textures_.find(slotId)->value().image;
    ASSERT_NE(texture, nullptr);
    const QRectF rect = waveformTextureRect(true);
    int levels = 0;
    for (const int column : barColumns(kinds[panel])) {
      for (int row = 0; row < texture->height(); ++row) {
        if (qAlpha(texture->pixel(column, row)) < 100) continue;
        ++levels;
        const QPointF at = view.canvasTransform().map(
            rect.topLeft() + QPointF((column + 0.5) * rect.width() / texture->width(),
                                     (row + 0.5) * rect.height() / texture->height()));
        bool shown = false;
        for (int dy = -1; dy <= 1 && !shown; ++dy) {
          for (int dx = -1; dx <= 1 && !shown; ++dx) {
            const QPoint p(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
            shown = difference(shot.pixelColor(p),
                               scales[static_cast<std::size_t>(panel)].pixelColor(p)) > 60;
          }
        }
        EXPECT_TRUE(shown) << "texture row " << row << " at column " << column
                           << " is not on the screen";
      }
    }
    EXPECT_GE(levels, 8) << "the bars light at least one row each";
  }
}

}  // namespace
}  // namespace nrv::ui
