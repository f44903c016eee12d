// The colour-picker markers against frames the real renderer library draws: a marker placed on
// the picture samples the pixel of the frame under it, and its marks on the waveforms and the
// vectorscope lie on the traces the renderer drew for that same frame.
#include "rendered_scopes_fixture.h"

#include "ui/main/tests/colour_bars.h"

#include "ui/main/picture/picture_canvas.h"
#include "ui/main/picture/picture_view.h"
#include "ui/scopes/markers/color_picker_controller.h"
#include "ui/scopes/markers/marker_painters.h"
#include "ui/scopes/markers/picture_markers_layer.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/widgets/square_scope_column.h"
#include "ui/scopes/widgets/vectorscope_panel.h"
#include "ui/scopes/widgets/waveform_panel.h"
#include "ui/scopes/widgets/waveform_scope_view.h"

#include "imaging/renderer/pixel_readback.h"

#include <QPushButton>

#include <cmath>

namespace nrv::ui {
namespace {

using core::ScopeTypes;
using core::YUVColorSpaces;
using testing::difference;
using testing::kFrameHeight;
using testing::kFrameWidth;
using testing::Rgb;
using testing::waitUntil;

// The left half of the frame in one colour, the right half in another.
std::vector<std::uint8_t> halvesFrame(Rgb left, Rgb right) {
  const std::array<Rgb, 2> halves{left, right};
  return testing::barsRgba(kFrameWidth, kFrameHeight, halves);
}

// Studio-range BT.709 Y'CbCr of full-range R'G'B', worked out here on its own.
std::array<double, 3> bt709Ycc(Rgb c) {
  const double r = c.r / 255.0;
  const double g = c.g / 255.0;
  const double b = c.b / 255.0;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  return {16.0 + 219.0 * y, 128.0 + 224.0 * (b - y) / 1.8556, 128.0 + 224.0 * (r - y) / 1.5748};
}

// The weighted centre row of what `after` adds over `before` in column x, or -1.
double addedRowCentre(const QImage& before, const QImage& after, int x, int fromRow, int toRow) {
  double weight = 0;
  double sum = 0;
  for (int row = std::max(fromRow, 0); row < std::min(toRow, after.height()); ++row) {
    const int added = difference(after.pixelColor(x, row), before.pixelColor(x, row));
    if (added > 60) {
      weight += added;
      sum += (row + 0.5) * added;
    }
  }
  return weight > 0 ? sum / weight : -1.0;
}

QPointF addedCentre(const QImage& before, const QImage& after, QPointF near, double radius) {
  double weight = 0;
  QPointF sum;
  for (int y = static_cast<int>(near.y() - radius); y <= static_cast<int>(near.y() + radius); ++y) {
    for (int x = static_cast<int>(near.x() - radius); x <= static_cast<int>(near.x() + radius);
         ++x) {
      const int added = difference(after.pixelColor(x, y), before.pixelColor(x, y));
      if (added > 60) {
        weight += added;
        sum += QPointF(x + 0.5, y + 0.5) * added;
      }
    }
  }
  return weight > 0 ? sum / weight : QPointF(-1, -1);
}

class MarkerAlignmentTest : public testing::RenderedScopesFixture {
 protected:
  void SetUp() override {
    RenderedScopesFixture::SetUp();
    screen_->colorPicker().setPixelReader([this](int x, int y, bool reference) {
      return imaging::getColorAtPixel(*renderer_, registry(), x, y, reference);
    });
  }

  PictureMarkersLayer& layer() { return *screen_->colorPicker().markersLayer(); }

  // Holds the number key while the pointer moves to `relative` of the picture, then lets go:
  // the keys go to the window, as the user types them.
  void placeMarker(Qt::Key key, QPointF relative) {
    QWindow* window = window_.windowHandle();
    QTest::keyPress(window, key);
    const QPoint at(static_cast<int>(relative.x() * layer().width()),
                    static_cast<int>(relative.y() * layer().height()));
    QTest::mouseMove(&layer(), at + QPoint(1, 0));
    QTest::mouseMove(&layer(), at);
    QTest::keyRelease(window, key);
    QCoreApplication::processEvents();
  }

  const core::ColorPickerMarkerData& marker(int number) {
    const core::ColorPickerMarkerData* found = core::findMarker(state_.colorPicker.value(), number);
    EXPECT_NE(found, nullptr) << "marker " << number;
    static const core::ColorPickerMarkerData none;
    return found != nullptr ? *found : none;
  }

  static constexpr Rgb kLeft{200, 80, 40};
  static constexpr Rgb kRight{30, 120, 220};
};

TEST_F(MarkerAlignmentTest, AMarkerSamplesTheFrameUnderItWithoutTakingTheFocus) {
  setUi([](core::UIState& ui) { ui.showColorPicker = true; });
  render(halvesFrame(kLeft, kRight), YUVColorSpaces::bt709);
  ASSERT_TRUE(waitUntil([&] { return layer().isVisible(); }));
  // A button of the screen has the focus; markers must leave it there.
  auto* focusHolder = new QPushButton(QStringLiteral("focus"), screen_->workingLayout());
  focusHolder->show();
  focusHolder->setFocus();
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == focusHolder; }));

  placeMarker(Qt::Key_3, {0.25, 0.5});
  placeMarker(Qt::Key_7, {0.999, 0.999});
  EXPECT_EQ(QApplication::focusWidget(), focusHolder) << "the picture took the keyboard focus";
  EXPECT_FALSE(state_.colorPicker.value().selectedMarkerIndex) << "released: no key held";

  for (const auto& [number, colour] : {std::pair{3, kLeft}, std::pair{7, kRight}}) {
    SCOPED_TRACE(::testing::Message() << "marker " << number);
    const core::PixelColor& sample = marker(number).data;
    EXPECT_EQ(sample.r, colour.r);
    EXPECT_EQ(sample.g, colour.g);
    EXPECT_EQ(sample.b, colour.b);
    const auto ycc = bt709Ycc(colour);
    EXPECT_NEAR(sample.y, ycc[0], 1.0);
    EXPECT_NEAR(sample.u, ycc[1], 1.0);
    EXPECT_NEAR(sample.v, ycc[2], 1.0);
  }
  shoot(window_, QStringLiteral("markers_main_screen.png"));
  delete focusHolder;
}

// Each marked value against the trace of the same frame: the mark's line is found as what the
// markers add to a grab, the trace as what the frame adds to empty scopes.
TEST_F(MarkerAlignmentTest, WaveformMarksLieOnTheTracesOfTheirFrame) {
  struct Case {
    ScopeTypes kind;
    double column;  // of the texture, where one value of marker 3 (left half) is drawn alone
  };
  setUi([](core::UIState& ui) { ui.showColorPicker = true; });
  WaveformScopeView& view = *scopes().waveformPanel(0)->scopeView();
  ASSERT_EQ(view.canvasTransform(), QTransform()) << "one canvas unit a pixel";
  for (const Case& c : {Case{ScopeTypes::luma, 0.25}, Case{ScopeTypes::rgbParade, 0.125},
                        Case{ScopeTypes::yuvParade, 0.83}}) {
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind));
    setSettings([&](core::AppSettings& s) { s.scopeLayout[0] = c.kind; });
    state_.colorPicker.set({});
    clearScopes();
    const QImage empty = shoot(view, QStringLiteral("markers_waveform_empty.png"));
    render(halvesFrame(kLeft, kRight), YUVColorSpaces::bt709);
    const QImage trace = shoot(view, QStringLiteral("markers_waveform_trace.png"));
    placeMarker(Qt::Key_3, {0.25, 0.5});
    const QImage marked = shoot(view, QStringLiteral("markers_waveform_marked.png"));
    const core::PixelColor& sample = marker(3).data;

    const int x = static_cast<int>(waveformTextureLeft(true) + kWaveformTextureWidth * c.column);
    const std::uint8_t value = c.kind == ScopeTypes::luma        ? sample.y
                               : c.kind == ScopeTypes::rgbParade ? sample.r
                                                                 : sample.v;
    const double expected = waveformMarkerY(c.kind, value, c.kind == ScopeTypes::yuvParade);
    const double traceRow = addedRowCentre(empty, trace, x, expected - 6, expected + 6);
    const double markRow = addedRowCentre(trace, marked, x - 3, expected - 6, expected + 6);
    ASSERT_GE(traceRow, 0) << "no trace near " << expected;
    ASSERT_GE(markRow, 0) << "no mark near " << expected;
    EXPECT_NEAR(markRow, traceRow, 1.0) << "mark at " << markRow << ", trace at " << traceRow;
  }
}

TEST_F(MarkerAlignmentTest, VectorscopeCrossesSitOnTheirColoursBins) {
  setUi([](core::UIState& ui) { ui.showColorPicker = true; });
  setSettings([](core::AppSettings& s) { s.vScopeScale = 2.0; });
  VectorscopePanel& panel = *scopes().squareScope()->vectorscope();
  ASSERT_TRUE(waitUntil([&] { return panel.shownScale() == 2.0 && !panel.isZooming(); }));
  clearScopes();
  const QImage empty = shoot(panel, QStringLiteral("markers_vectorscope_empty.png"));
  render(halvesFrame(kLeft, kRight), YUVColorSpaces::bt709);
  const QImage trace = shoot(panel, QStringLiteral("markers_vectorscope_trace.png"));
  placeMarker(Qt::Key_3, {0.25, 0.5});
  placeMarker(Qt::Key_8, {0.75, 0.5});
  const QImage marked = shoot(panel, QStringLiteral("markers_vectorscope_marked.png"));

  const QRectF image = panel.imageRect();
  const QTransform toPanel = panel.contentTransform();
  const double pixelsPerBin = toPanel.m11() * image.width() / 256.0;
  for (int number : {3, 8}) {
    SCOPED_TRACE(::testing::Message() << "marker " << number);
    const core::PixelColor& sample = marker(number).data;
    // Where the graticule puts this colour difference, worked out from U and V.
    const QPointF expected = toPanel.map(image.topLeft() + QPointF(sample.u, 256.0 - sample.v) *
                                                               (image.width() / 256.0));
    const QPointF bin = addedCentre(empty, trace, expected, 2 * pixelsPerBin);
    const QPointF cross = addedCentre(trace, marked, expected, 10 * pixelsPerBin);
    ASSERT_GE(bin.x(), 0) << "no trace near the colour";
    ASSERT_GE(cross.x(), 0) << "no cross near the colour";
    EXPECT_NEAR(cross.x(), bin.x(), 0.5 * pixelsPerBin) << "half a bin: the cross is on the bin";
    EXPECT_NEAR(cross.y(), bin.y(), 0.5 * pixelsPerBin);
  }
  setSettings([](core::AppSettings& s) { s.vScopeScale = 1.0; });
}

}  // namespace
}  // namespace nrv::ui
