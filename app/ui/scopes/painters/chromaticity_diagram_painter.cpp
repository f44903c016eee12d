/*
 * Paints from back to front: grid and axis labels, gamut triangles, the two loci, the white point
 * and last the reading for the hovered colour. Triangles, curves and dots all go through
 * chromaticityDiagramPoint and so share one scale, while the grid is worked out from the same plot
 * constants. The caller's painter state is saved before and restored after.
 */
#include "ui/scopes/painters/chromaticity_diagram_painter.h"

#include "ui/scopes/model/colour_temperature.h"
#include "ui/scopes/painters/graticule_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace nrv::ui {

namespace {

// The plot is square with equal margins, so 10 is also its top edge and 266 also its right edge.
constexpr double kPlotLeft = 10.0;
constexpr double kPlotBottom = 266.0;
constexpr double kPlotSide = 256.0;
constexpr double kUnitsAcross = 0.9;
// 256 / 0.9 = 284.4 pixels to one unit, the same on both axes.
constexpr double kPixelsPerUnit = kPlotSide / kUnitsAcross;
constexpr double kCanvasSide = 276.0;
// 18 steps over 0.9 units put a grid line every 0.05; the 9 label steps fall on every second line,
// at the tenths.
constexpr int kGridSteps = 18;
constexpr int kLabelSteps = 9;
constexpr int kAxisLabelPixelSize = 5;
constexpr double kAxisLabelBox = 20.0;
constexpr double kThinLine = 0.5;
constexpr double kGridLine = 0.25;
constexpr double kDotRadius = 1.0;
constexpr int kReadingPixelSize = 10;
constexpr double kReadingBox = 50.0;
constexpr double kReadingAbove = 20.0;
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kBlue(0x21, 0x96, 0xF3);
constexpr core::PointF kD65{0.3127, 0.329};

struct Gamut {
  std::array<core::PointF, 3> primaries;  // R, G, B
  QColor colour;
  double opacity;
};

const std::array<Gamut, 3>& gamuts() {
  static const std::array<Gamut, 3> list{{
      {{{{0.64, 0.33}, {0.29, 0.60}, {0.15, 0.06}}}, kRed, 0.5},         // BT.601 625-line
      {{{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}}}, Qt::white, 0.5},    // BT.709
      {{{{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}}}, kBlue, 0.7},  // BT.2020
  }};
  return list;
}

// `pick` takes the chromaticity out of an element, so bare points and table entries share one
// loop. The result is left open: drawPolygon closes the triangles, drawPolyline keeps the loci
// open.
template <typename Points, typename Pick>
QPolygonF polyline(const Points& points, Pick pick) {
  QPolygonF line;
  for (const auto& point : points) {
    line << chromaticityDiagramPoint(pick(point));
  }
  return line;
}

void paintGrid(QPainter& painter) {
  painter.setPen(graticulePen(Qt::white, 1.0, kThinLine));
  painter.drawLine(QPointF(kPlotLeft, kPlotLeft), QPointF(kPlotLeft, kPlotBottom));
  painter.drawLine(QPointF(kPlotLeft, kPlotBottom), QPointF(kPlotBottom, kPlotBottom));
  for (int i = 0; i <= kGridSteps; ++i) {
    painter.setPen(graticulePen(Qt::white, i % 2 == 0 ? 0.5 : 0.2, kGridLine));
    const double at = kPlotLeft + kPlotSide * i / kGridSteps;
    // Grid lines run on through the margins to the canvas edges, unlike the axes, which stop at
    // the plot frame.
    painter.drawLine(QPointF(0, at), QPointF(kCanvasSide, at));
    painter.drawLine(QPointF(at, 0), QPointF(at, kCanvasSide));
  }
  const QFont font = graticuleFont(kAxisLabelPixelSize, QFont::Bold);
  for (int i = 0; i <= kLabelSteps; ++i) {
    const QString text = QString::number(i / 10.0, 'f', 1);
    const double step = kPlotSide * i / kLabelSteps;
    drawBoxedText(painter, QPointF(2, kPlotBottom - step - 5), kAxisLabelBox, text, font,
                  kGraticuleLabelGrey, Qt::AlignLeft);
    drawBoxedText(painter, QPointF(kPlotLeft + step, kPlotBottom), kAxisLabelBox, text, font,
                  kGraticuleLabelGrey, Qt::AlignLeft);
  }
}

void paintDot(QPainter& painter, QPointF at) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kRed);
  painter.drawEllipse(at, kDotRadius, kDotRadius);
  // The brush is cleared so that later outlines stay unfilled. The pen is still Qt::NoPen, so
  // whatever strokes next must set its own.
  painter.setBrush(Qt::NoBrush);
}

void paintReading(QPainter& painter, const LocusEntry& entry) {
  const QPointF dot = chromaticityDiagramPoint(entry.chromaticity);
  paintDot(painter, dot);
  QFont font = graticuleFont(kReadingPixelSize, QFont::Normal, FontRole::mono);
  const QString text = colourTemperatureText(entry.kelvin);
  const QFontMetricsF metrics(font);
  // The backing fits the text up to a width of 50; it starts at the dot's x, 20 above its centre,
  // and the text shares its top-left corner.
  const QRectF box(
      QPointF(dot.x(), dot.y() - kReadingAbove),
      QSizeF(std::min(metrics.horizontalAdvance(text), kReadingBox), metrics.height()));
  painter.fillRect(box, QColor(0, 0, 0, 128));
  drawBoxedText(painter, box.topLeft(), kReadingBox, text, font, Qt::white, Qt::AlignLeft);
}

}  // namespace

QPointF chromaticityDiagramPoint(core::PointF c) {
  // y is subtracted because the painter's y grows downwards. The white point (0.3127, 0.329) lands
  // at about (98.9, 172.4).
  return {kPlotLeft + kPixelsPerUnit * c.x, kPlotBottom - kPixelsPerUnit * c.y};
}

QString colourTemperatureText(double kelvin) {
  // std::llround takes halves away from zero, so 6364.5 reads 6365K.
  return QString::number(std::llround(kelvin)) + QLatin1Char('K');
}

void paintColourTemperature(QPainter& painter, const std::optional<core::PointF>& hover) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paintGrid(painter);
  painter.setBrush(Qt::NoBrush);
  for (const Gamut& gamut : gamuts()) {
    painter.setPen(graticulePen(gamut.colour, gamut.opacity, kThinLine));
    painter.drawPolygon(polyline(gamut.primaries, [](core::PointF p) { return p; }));
  }
  painter.setPen(graticulePen(Qt::white, 0.7, kThinLine));
  painter.drawPolyline(polyline(spectralLocus(), [](core::PointF p) { return p; }));
  const std::span<const LocusEntry> table = colourTemperatureLocusTable();
  painter.drawPolyline(polyline(table, [](const LocusEntry& e) { return e.chromaticity; }));
  paintDot(painter, chromaticityDiagramPoint(kD65));
  if (hover) {
    // The index refers to the table that was searched. Without a hover point or a match, no
    // reading is drawn.
    if (const std::optional<std::size_t> nearest = nearestLocusIndex(table, *hover)) {
      paintReading(painter, table[*nearest]);
    }
  }
  painter.restore();
}

}  // namespace nrv::ui
