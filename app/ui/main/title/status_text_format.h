#pragma once
// The status texts of the title bar: the source label, how well processing keeps up with the
// source, and the statistics line with its colour. Pure functions of the observed values.
#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

namespace nrv::ui {

struct ProcessingFigures {
  double currentRate_fps = 0.0;        // from the interval between the last two frames
  std::int64_t lastProcessing_us = 0;  // the latest frame
  double averageProcessing_us = 0.0;   // mean of the recent frames

  friend bool operator==(const ProcessingFigures&, const ProcessingFigures&) = default;
};

// "<name or No Source> <width> x <height>", sizes as whole numbers; " (stopped)" follows
// once the source's capture has ended by itself.
QString sourceLabel(const std::optional<QString>& sourceName, double frameWidth, double frameHeight,
                    bool stopped = false);

// Frames the processing could handle per second over the frames the source sends; 0 when
// either figure is missing.
double processingRatio(double sourceFrameRate_fps, std::int64_t lastProcessing_us);

// "025.0/25.0fps 07.50ms avg: 08.00ms 125.00fps (max)".
QString statisticsText(double sourceFrameRate_fps, const ProcessingFigures& figures);

// Red while processing falls behind, shading to green when it keeps up (ratio 1 or more).
QColor statisticsColour(double ratio);

}  // namespace nrv::ui
