#pragma once
// The audio level meter's drawing: one vertical bar per channel over a dB scale from -60 to
// +24 (a level of 1.0 reads +4), the bars' gradient spanning the whole meter, the channel
// numbers under the bars and the scale's labels and lines on the right. The geometry is kept
// in pure functions so the figures can be checked without painting.
#include <QRectF>
#include <QSizeF>

#include <array>
#include <vector>

class QPainter;

namespace nrv::ui {

// The scale's marks in dB, top to bottom.
inline constexpr std::array<int, 10> audioMeterMarks{24, 18, 10, 4, 0, -8, -16, -20, -40, -60};

// The meter's height on a canvas of that height (the bars' full height).
double audioMeterHeight(QSizeF canvas);
// The width of the bar area on a canvas of that width.
double audioMeterBarAreaWidth(QSizeF canvas);
// A bar's height for a linear level on a meter `meterHeight` high: 0 for 0 (and below), the
// full height for NaN or above +24 dB.
double audioLevelBarHeight(double level, double meterHeight);
// Where a scale value in dB lies on a meter `meterHeight` high.
double audioMeterMarkY(double db, double meterHeight);
// Bar `index` of `count` with that level on the canvas.
QRectF audioLevelBarRect(QSizeF canvas, int index, int count, double level);
// "+24", "0dBu", "-60".
QString audioMeterMarkLabel(int db);

void paintAudioLevelMeter(QPainter& painter, QSizeF canvas, const std::vector<double>& levels);

}  // namespace nrv::ui
