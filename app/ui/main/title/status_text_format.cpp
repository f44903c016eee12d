/*
 * Turns raw source and processing figures into the title bar's texts and colour, keeping no state
 * between calls. Each figure that may be NaN or infinite is replaced or limited before it is
 * formatted or converted to an integer. The ratio from processingRatio is what statisticsColour
 * expects, while statisticsText works out its own rates from the same kind of figures.
 */
#include "ui/main/title/status_text_format.h"

#include "ui/theme/theme_colors.h"

#include <algorithm>
#include <cmath>

namespace nrv::ui {

namespace {

// Figures from a source or a clock may be missing or broken; they never print as "nan" or "inf".
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

QString fixed(double value, int decimals) {
  return QString::number(finiteOrZero(value), 'f', decimals);
}

// Five characters include the point: "7.50" becomes "07.50", and longer text such as "123456.79"
// is not cut.
QString padded(const QString& text) { return text.rightJustified(5, QLatin1Char('0')); }

// Truncates instead of rounding, so 1280.7 gives "1280". The clamp comes before the cast because
// converting a double outside the range of long long is undefined.
QString wholeNumber(double value) {
  return QString::number(
      static_cast<long long>(std::trunc(std::clamp(finiteOrZero(value), -1e15, 1e15))));
}

int lerpChannel(int from, int to, double t) {
  return std::clamp(static_cast<int>(from + (to - from) * t), 0, 255);
}

}  // namespace

QString sourceLabel(const std::optional<QString>& sourceName, double frameWidth, double frameHeight,
                    bool stopped) {
  return sourceName.value_or(QStringLiteral("No Source")) + QLatin1Char(' ') +
         wholeNumber(frameWidth) + QStringLiteral(" x ") + wholeNumber(frameHeight) +
         (stopped ? QStringLiteral(" (stopped)") : QString());
}

double processingRatio(double sourceFrameRate_fps, std::int64_t lastProcessing_us) {
  const double rate = finiteOrZero(sourceFrameRate_fps);
  if (rate == 0.0 || lastProcessing_us == 0) {
    return 0.0;
  }
  // Example: 8000 us per frame allows 125 frames per second, which over a 25 fps source gives 5.
  return (1'000'000.0 / static_cast<double>(lastProcessing_us)) / rate;
}

QString statisticsText(double sourceFrameRate_fps, const ProcessingFigures& figures) {
  // Never negative, because std::clamp below needs an upper bound that is not under its lower
  // bound of 0.
  const double sourceRate = std::max(0.0, finiteOrZero(sourceFrameRate_fps));
  // Two frames within one microsecond give an infinite rate, which the limit turns into the
  // source's.
  const double currentRate = std::isnan(figures.currentRate_fps) ? 0.0 : figures.currentRate_fps;
  const double shownRate = std::clamp(currentRate, 0.0, sourceRate);
  const double average_us = finiteOrZero(figures.averageProcessing_us);
  const double maxRate = average_us != 0.0 ? 1'000'000.0 / average_us : 0.0;
  return padded(fixed(shownRate, 1)) + QLatin1Char('/') + fixed(sourceRate, 1) +
         QStringLiteral("fps ") +
         padded(fixed(static_cast<double>(figures.lastProcessing_us) / 1000.0, 2)) +
         QStringLiteral("ms avg: ") + padded(fixed(average_us / 1000.0, 2)) +
         QStringLiteral("ms ") + padded(fixed(maxRate, 2)) + QStringLiteral("fps (max)");
}

QColor statisticsColour(double ratio) {
  const double t = std::clamp(finiteOrZero(ratio), 0.0, 1.0);
  const QColor from = colors::statisticsBehind;
  const QColor to = colors::statisticsKeepingUp;
  return QColor(lerpChannel(from.red(), to.red(), t), lerpChannel(from.green(), to.green(), t),
                lerpChannel(from.blue(), to.blue(), t), lerpChannel(from.alpha(), to.alpha(), t));
}

}  // namespace nrv::ui
