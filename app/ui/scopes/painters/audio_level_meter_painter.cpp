/*
 * Draws the channel bars first, then the 0 dB line, the vertical border and the scale marks over
 * them. Bars and marks turn dB into height by the same linear rule, so a bar's top meets the mark
 * of its level. On a canvas 332 high the meter is 300 high and runs from y = 8 (+24 dB) down to y
 * = 308 (-60 dB).
 */
#include "ui/scopes/painters/audio_level_meter_painter.h"

#include "ui/scopes/painters/graticule_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace nrv::ui {
namespace {

constexpr double kTop = 8.0;          // the meter's top margin
constexpr double kBelowBars = 32.0;   // room for the channel numbers (less the top margin)
constexpr double kScaleStrip = 30.0;  // room for the scale's labels on the right
constexpr double kLowestDb = -60.0;
constexpr double kRangeDb = 84.0;        // -60 to +24
// A level of 1.0 gives 20 * log10(1 / 0.81372) = 1.79, which the offset of 2.21 lifts to 4.00.
constexpr double kUnityLevel = 0.81372;  // so that a level of 1.0 reads +4
constexpr double kUnityOffsetDb = 2.21;

}  // namespace

double audioMeterHeight(QSizeF canvas) { return canvas.height() - kBelowBars; }

double audioMeterBarAreaWidth(QSizeF canvas) { return canvas.width() - kScaleStrip; }

double audioLevelBarHeight(double level, double meterHeight) {
  // NaN is caught first because it fails the comparison below and would come out of std::clamp as
  // a NaN height.
  if (std::isnan(level)) return std::max(meterHeight, 0.0);
  if (level <= 0.0) return 0.0;
  const double db = 20.0 * std::log10(level / kUnityLevel) + kUnityOffsetDb;
  // A canvas lower than 32 makes the meter height negative; the upper bound is then 0, since
  // std::clamp needs its bounds in order.
  return std::clamp(((db - kLowestDb) / kRangeDb) * meterHeight, 0.0, std::max(meterHeight, 0.0));
}

double audioMeterMarkY(double db, double meterHeight) {
  return meterHeight - ((db - kLowestDb) / kRangeDb) * meterHeight + kTop;
}

QRectF audioLevelBarRect(QSizeF canvas, int index, int count, double level) {
  const double meter = audioMeterHeight(canvas);
  // The bars leave one bar width free, split into count + 1 equal gaps. With an area of 300 and
  // two bars, each is 100 wide with gaps of 33.3, so they start at 33.3 and 166.7.
  const double barWidth = audioMeterBarAreaWidth(canvas) / (count + 1);
  const double x = index * barWidth + (barWidth / (count + 1)) * (index + 1);
  const double height = audioLevelBarHeight(level, meter);
  return QRectF(QPointF(x, meter - height + kTop), QPointF(x + barWidth, meter + kTop));
}

QString audioMeterMarkLabel(int db) {
  if (db == 0) return QStringLiteral("0dBu");
  return db >= 1 ? QStringLiteral("+%1").arg(db) : QString::number(db);
}

void paintAudioLevelMeter(QPainter& painter, QSizeF canvas, const std::vector<double>& levels) {
  const double meter = audioMeterHeight(canvas);
  const double barArea = audioMeterBarAreaWidth(canvas);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  if (!levels.empty()) {
    // One gradient over the whole meter, whatever a bar's height.
    QLinearGradient gradient(QPointF(0, meter + kTop), QPointF(0, kTop));
    // Stops are fractions of the 84 dB range: bright green sits at -60 + 0.7 * 84 = -1.2 dB and
    // amber at +7.2 dB.
    gradient.setColorAt(0.0, QColor(0x00, 0x64, 0x00));
    gradient.setColorAt(0.7, QColor(0x00, 0xFF, 0x00));
    gradient.setColorAt(0.8, QColor(0xFF, 0xC1, 0x07));
    gradient.setColorAt(1.0, QColor(0xFF, 0x00, 0x00));
    const int count = static_cast<int>(levels.size());
    const QFont numberFont = graticuleFont(10, QFont::Normal);
    for (int i = 0; i < count; ++i) {
      const QRectF bar = audioLevelBarRect(canvas, i, count, levels[static_cast<std::size_t>(i)]);
      painter.fillRect(bar, gradient);
      drawBoxedText(painter, QPointF(bar.left(), meter + 10), bar.width(), QString::number(i + 1),
                    numberFont, Qt::white, Qt::AlignHCenter);
    }
  }

  const double zeroY = meter - (60.0 / kRangeDb) * meter + kTop;
  painter.setPen(graticulePen(Qt::white, 0.75, 1.0));
  painter.drawLine(QPointF(0, zeroY), QPointF(barArea, zeroY));
  painter.setPen(graticulePen(Qt::white, 0.5, 1.0));
  painter.drawLine(QPointF(barArea, kTop), QPointF(barArea, canvas.height() - kTop));

  const QFont labelFont = graticuleFont(11);
  for (const int db : audioMeterMarks) {
    const double y = audioMeterMarkY(db, meter);
    drawBoxedText(painter, QPointF(barArea + 4, y - 8), 25, audioMeterMarkLabel(db), labelFont,
                  Qt::white, Qt::AlignLeft);
    // drawBoxedText has left its own opaque pen on the painter, so the line's pen is set again for
    // each mark.
    painter.setPen(graticulePen(Qt::white, 0.4, 1.0));
    painter.drawLine(QPointF(0, y), QPointF(barArea, y));
  }
  painter.restore();
}

}  // namespace nrv::ui
