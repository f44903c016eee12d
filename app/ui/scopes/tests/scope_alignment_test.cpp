// The painted graticules against traces the real renderer library draws: colour bars land inside
// the vectorscope's target boxes in every colour standard, and flat frames lie on the waveform
// scale's lines, within a pixel. Each case is grabbed to PNG under <build>/screenshots/.
#include "scope_panels_fixture.h"

#include "ui/scopes/model/vectorscope_colour_standard.h"
#include "ui/scopes/model/vectorscope_targets.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/model/waveform_scale.h"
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

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 360;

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

std::vector<std::uint8_t> flatFrame(std::uint8_t level) {
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(kFrameWidth) * kFrameHeight * 4, level);
  for (std::size_t i = 3; i < frame.size(); i += 4) {
    frame[i] = 255;
  }
  return frame;
}

nrv_rocl_colorspace_e rendererColorSpace(YUVColorSpaces standard) {
  return static_cast<nrv_rocl_colorspace_e>(core::rendererColorSpaceFor(standard));
}

int difference(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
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

class ScopeAlignmentTest : public testing::ScopePanelsFixture {
 protected:
  imaging::TextureRegistry& registry() override { return imaging::textureRegistry(); }

  void SetUp() override {
    imaging::testing::useTemporaryHome();  // the log file of the run
    ScopePanelsFixture::SetUp();
    ASSERT_TRUE(imaging::initializeRenderer(state_.uiState));
    renderer_ =
        std::make_unique<imaging::RendererService>(imaging::testing::builtLibraryFolder());
    ASSERT_TRUE(renderer_->isInitialized()) << "the renderer library did not load";
  }

  void TearDown() override {
    renderer_.reset();
    imaging::shutdownTextures();
    ScopePanelsFixture::TearDown();
  }

  // Renders the frame and shows every output in its live slot, as the capture side does.
  void render(const std::vector<std::uint8_t>& frame, YUVColorSpaces standard) {
    imaging::RenderRequest request;
    request.frame = frame;
    request.size = FrameSize{kFrameWidth, kFrameHeight};
    request.pixelFormat = nrv_rocl_pixfmt_rgba_8888;
    request.colorSpace = rendererColorSpace(standard);
    imaging::RenderOutputs outputs = imaging::RenderOutputs::allocateAll(kFrameWidth, kFrameHeight);
    ASSERT_EQ(
        renderer_->library().renderPipeline(imaging::RendererInstance::live, request, outputs),
        nrv_rocl_res_ok);
    for (imaging::RenderOutput output : imaging::allRenderOutputs) {
      imaging::sendFrameToRenderer(imaging::liveSlotOf(output), std::move(outputs[output]),
                                   static_cast<int>(imaging::outputWidth(output, kFrameWidth)),
                                   static_cast<int>(imaging::outputHeight(output, kFrameHeight)));
    }
    QCoreApplication::processEvents();
  }

  // Empty scope images, so that a grab shows the graticules alone.
  void clearScopes() {
    for (imaging::RenderOutput output : imaging::allRenderOutputs) {
      const auto width = imaging::outputWidth(output, kFrameWidth);
      const auto height = imaging::outputHeight(output, kFrameHeight);
      imaging::sendFrameToRenderer(imaging::liveSlotOf(output),
                                   imaging::NativeBuffer::allocateZeroed(
                                       imaging::outputBytes(output, kFrameWidth, kFrameHeight)),
                                   static_cast<int>(width), static_cast<int>(height));
    }
    QCoreApplication::processEvents();
  }

  std::unique_ptr<imaging::RendererService> renderer_;
};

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

struct LineCase {
  const char* name;
  ScopeTypes kind;
  WFScaleTypes scaleType;
  std::uint8_t level;  // of a flat grey frame
  int line;            // the scale line it must lie on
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
    render(flatFrame(c.level), YUVColorSpaces::bt709);
    const QImage withTrace = shoot(view, QStringLiteral("scopes_waveform_%1.png").arg(c.name));

    const int x = static_cast<int>(waveformTextureLeft(true) + kWaveformTextureWidth / 2);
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

}  // namespace
}  // namespace nrv::ui
