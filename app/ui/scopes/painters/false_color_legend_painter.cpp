/*
 * The constructor puts the stops in the order that painting relies on; paint then fills the bands
 * from the bottom up and draws the scale beside them. Both halves place levels through levelY, so
 * ticks and band edges agree.
 */
#include "ui/scopes/painters/false_color_legend_painter.h"

#include "ui/scopes/painters/graticule_style.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nrv::ui {

namespace {

constexpr double kLowestIre = -9.0;
constexpr double kIreSpan = 118.0;
constexpr int kScaleSteps = 20;
constexpr int kScaleStepIre = 5;
constexpr int kScalePixelSize = 15;
constexpr double kScaleTextRaise = 12.0;
constexpr double kTickLength = 10.0;

QColor stopColour(const FalseColorStop& stop) { return {stop.r, stop.g, stop.b, stop.a}; }

}  // namespace

FalseColorLegendPainter::FalseColorLegendPainter(std::vector<FalseColorStop> stops)
    : stops_(std::move(stops)) {
  // Must come before the sort, because NaN would break the ordering that the comparison has to
  // give. Infinite levels are dropped too.
  std::erase_if(stops_, [](const FalseColorStop& stop) { return !std::isfinite(stop.level); });
  // Stops of equal level keep their given order, so the last of them colours the band above.
  std::stable_sort(
      stops_.begin(), stops_.end(),
      [](const FalseColorStop& a, const FalseColorStop& b) { return a.level < b.level; });
}

double FalseColorLegendPainter::levelY(double ire, double height) {
  // On a strip 236 high one IRE takes 2 pixels: 0 lies at y = 218 and 100 at y = 18.
  return height - height * (ire - kLowestIre) / kIreSpan;
}

void FalseColorLegendPainter::paint(QPainter& painter, QSizeF size) const {
  const double width = size.width();
  const double height = size.height();
  const double half = width / 2.0;
  painter.save();
  // Each stop's colour covers its own level up to the next stop; the bands overlap by a pixel.
  double previousLevel = kLowestIre;
  // Each pass fills the band below its stop with the colour of the stop before, so the stretch
  // from -9 to the first stop is transparent.
  QColor previousColour(Qt::transparent);
  for (const FalseColorStop& stop : stops_) {
    const QRectF band(QPointF(half, levelY(stop.level, height)),
                      QPointF(width, levelY(previousLevel, height) + 1));
    painter.fillRect(band, previousColour);
    previousLevel = stop.level;
    previousColour = stopColour(stop);
  }
  // No stop follows the last one, so its colour runs to the top of the strip.
  if (!stops_.empty()) {
    painter.fillRect(QRectF(QPointF(half, 0), QPointF(width, levelY(previousLevel, height))),
                     previousColour);
  }

  painter.setRenderHint(QPainter::TextAntialiasing);
  const QFont font = graticuleFont(kScalePixelSize, QFont::Normal, FontRole::mono);
  for (int k = 0; k <= kScaleSteps; ++k) {
    const int ire = k * kScaleStepIre;
    const double y = levelY(ire, height);
    drawBoxedText(painter, {0, y - kScaleTextRaise}, half - kTickLength, QString::number(ire), font,
                  Qt::white, Qt::AlignRight);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.drawLine(QPointF(half - kTickLength, y), QPointF(half, y));
  }
  painter.restore();
}

}  // namespace nrv::ui
