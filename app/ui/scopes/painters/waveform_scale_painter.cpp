/*
 * Looks up the scale for the chosen kind and type, then strokes it in canvas units. Labels and
 * lines have separate switches, so either can be shown alone; the full-code lines and the parade
 * separators follow the line switch.
 */
#include "ui/scopes/painters/waveform_scale_painter.h"

#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/painters/graticule_style.h"

#include <QPainter>

namespace nrv::ui {

namespace {

constexpr double kLabelLeft = 1.0;
constexpr double kLabelBoxWidth = 20.0;
constexpr int kLabelPixelSize = 11;
constexpr double kLineWidth = 0.5;
constexpr double kLineOpacity = 0.5;
constexpr double kFaintOpacity = 0.2;
constexpr double kFullCodeTop = kWaveformTextureTop;           // code 255
constexpr double kFullCodeBottom = kWaveformTextureTop + 255;  // code 0
// The parade sections are 580 / 3 wide, rounded down.
constexpr double kParadeSeparators[] = {193.0, 386.0};

}  // namespace

void WaveformScalePainter::paint(QPainter& painter) const {
  const WaveformScale scale = waveformScale(options_.kind, options_.scaleType);
  const double left = waveformTextureLeft(options_.labelsEnabled);
  // The lines keep one length, the canvas width less the labelled inset: with left at the inset
  // they end at the canvas edge, and a smaller left moves the right end in by the same amount.
  const double right = kWaveformCanvasWidth - (kWaveformLabelledInset - left);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QPen pen = graticulePen(Qt::white, kLineOpacity, kLineWidth);
  for (const WaveformScaleLine& line : scale.lines) {
    if (options_.labelsEnabled && line.label) {
      drawGraticuleLabel(painter, {kLabelLeft, line.u}, kLabelBoxWidth, *line.label,
                         kLabelPixelSize);
    }
    if (options_.linesEnabled) {
      const double y = line.u + kWaveformTextureTop;
      // Set again for each line, since the label call in between uses the same painter.
      painter.setPen(pen);
      painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
  }
  if (options_.linesEnabled && scale.marksFullCodeRange) {
    // Replacing `pen` also affects the separators below: they are faint after this block and have
    // the step lines' opacity otherwise.
    pen = graticulePen(Qt::white, kFaintOpacity, kLineWidth);
    painter.setPen(pen);
    painter.drawLine(QPointF(left, kFullCodeTop), QPointF(right, kFullCodeTop));
    painter.drawLine(QPointF(left, kFullCodeBottom), QPointF(right, kFullCodeBottom));
  }
  if (options_.linesEnabled && scale.parade) {
    painter.setPen(pen);
    for (double separator : kParadeSeparators) {
      painter.drawLine(QPointF(left + separator, kFullCodeTop),
                       QPointF(left + separator, kFullCodeBottom));
    }
  }
  painter.restore();
}

}  // namespace nrv::ui
