/*
 * Turns sampled markers into crosses and lines on four surfaces. The picture uses a marker's
 * position alone, the waveforms its horizontal position and values, the legend and the vectorscope
 * its values alone. The waveform and vectorscope painters look in their model whether the picker
 * is shown; the other two draw whatever markers they are given. waveformMarkerY holds the level
 * mapping for all waveform kinds, and markerColour gives a marker the same colour on each surface.
 */
#include "ui/scopes/markers/marker_painters.h"

#include "ui/scopes/markers/marker_palette.h"
#include "ui/scopes/model/waveform_canvas.h"
#include "ui/scopes/painters/false_color_legend_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace nrv::ui {

namespace {

constexpr double kPictureMarkerHeightShare = 1.0 / 43.2;
constexpr double kWaveformMarkWidth = 1.5;
constexpr double kTickHalf = 5.0;
// The parade kinds split the texture into three equal parts side by side, one for each channel.
constexpr double kParadeThird = kWaveformTextureWidth / 3.0;
constexpr double kCodeTop = 255.0;
constexpr double kBlackLevelSpanPercent = 15.0;
constexpr double kLegendMarkWidth = 2.0;
constexpr double kVectorscopeCrossHalf = 7.5;
constexpr double kImageSide = 256.0;
constexpr double kLumaBlack = 16.0;
// Luma codes run from 16 to 235, which is 219 steps, and colour-difference codes from 16 to 240,
// which is 224.
constexpr double kLumaRange = 219.0;
constexpr double kChromaRange = 224.0;
constexpr double kTraceOpacity = 0.7;

QPen markPen(const QColor& colour, double width) {
  QPen pen(colour, width);
  // Qt's default square cap would lengthen each line by half the pen's width at both ends, and a
  // parade line would then reach into the next third.
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// One value's line across [left, left + span] and the marker's tick at `tickX`.
void drawMark(QPainter& painter, double left, double span, double y, double tickX,
              const QColor& line, const QColor& tick) {
  painter.setPen(markPen(line, kWaveformMarkWidth));
  painter.drawLine(QPointF(left, y), QPointF(left + span, y));
  painter.setPen(markPen(tick, kWaveformMarkWidth));
  painter.drawLine(QPointF(tickX, y - kTickHalf), QPointF(tickX, y + kTickHalf));
}

QColor translucent(QColor colour, double opacity) {
  colour.setAlphaF(static_cast<float>(opacity));
  return colour;
}

void paintWaveformMarker(QPainter& painter, core::ScopeTypes kind, double left,
                         const core::ColorPickerMarkerData& marker, const QColor& colour) {
  const core::PixelColor& c = marker.data;
  // The position is a share of the width: 0 is the texture's left edge, 0.5 its middle.
  const double x = left + marker.pos.x * kWaveformTextureWidth;
  const auto y = [kind](std::uint8_t value) { return waveformMarkerY(kind, value); };
  switch (kind) {
    case core::ScopeTypes::luma:
      drawMark(painter, left, kWaveformTextureWidth, y(c.y), x, colour, colour);
      return;
    case core::ScopeTypes::rgbOverlayed:
    case core::ScopeTypes::rgbBlackLevel: {
      // The lines take the channels' colours to tell red, green and blue apart, so the marker's
      // own colour is left to the ticks.
      const std::array<std::pair<std::uint8_t, QColor>, 3> channels{
          {{c.r, Qt::red}, {c.g, Qt::green}, {c.b, Qt::blue}}};
      for (const auto& [value, channel] : channels) {
        drawMark(painter, left, kWaveformTextureWidth, y(value), x,
                 translucent(channel, kTraceOpacity), colour);
      }
      return;
    }
    case core::ScopeTypes::rgbParade:
    case core::ScopeTypes::yuvParade: {
      const bool rgb = kind == core::ScopeTypes::rgbParade;
      // The order here is the order of the thirds from left to right.
      const std::array<std::uint8_t, 3> values =
          rgb ? std::array{c.r, c.g, c.b} : std::array{c.y, c.u, c.v};
      for (std::size_t third = 0; third < values.size(); ++third) {
        const double thirdLeft = left + static_cast<double>(third) * kParadeThird;
        // In the YUV parade the first third is luma and is plotted as it is; the second and third
        // hold U and V and need the colour-difference mapping. The RGB parade never uses it.
        const double at = waveformMarkerY(kind, values[third], !rgb && third > 0);
        // Each third shows the full picture width, so the tick is repeated in each one: a marker
        // at 0.5 gets it in the middle of all three.
        drawMark(painter, thirdLeft, kParadeThird, at, thirdLeft + marker.pos.x * kParadeThird,
                 colour, colour);
      }
      return;
    }
  }
}

}  // namespace

double pictureMarkerSize(double height) { return height * kPictureMarkerHeightShare; }

void paintPictureMarkers(QPainter& painter, QSizeF area, const core::ColorPickerData& data) {
  const double d = pictureMarkerSize(area.height());
  // An area without height gives a marker of no size, and there is nothing to draw.
  if (d <= 0.0) {
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  for (const auto& [number, marker] : data.markers) {
    const QPointF at(marker.pos.x * area.width(), marker.pos.y * area.height());
    QPainterPath square;
    // All parts scale with the marker: at a size of 25 the corner radius is 5 and the cross is 2.5
    // wide.
    square.addRoundedRect(QRectF(at - QPointF(d / 2, d / 2), QSizeF(d, d)), d / 5, d / 5);
    painter.fillPath(square, QColor(0x0A, 0x0A, 0x0A, 102));
    painter.setPen(markPen(markerColour(number), d / 10));
    painter.drawLine(at - QPointF(d / 2, 0), at + QPointF(d / 2, 0));
    painter.drawLine(at - QPointF(0, d / 2), at + QPointF(0, d / 2));
  }
}

double waveformMarkerY(core::ScopeTypes kind, double value, bool colourDifference) {
  double code = value;
  if (kind == core::ScopeTypes::rgbBlackLevel) {
    // The top of the scale is 15 % of 255, or 38.25, which becomes 255. Larger values run off the
    // top: 255 becomes 1700.
    code = value * 100.0 / kBlackLevelSpanPercent;
  } else if (colourDifference) {
    // Code 240 lands on 235 and 16 stays 16, while the neutral 128 becomes 16 + 112 * 219 / 224 =
    // 125.5.
    code = kLumaBlack + (value - kLumaBlack) * kLumaRange / kChromaRange;
  }
  // Canvas rows count downwards, so code 255 lies on the texture's first row and code 0 lies 255
  // rows below it.
  return kCodeTop - code + kWaveformTextureTop;
}

void paintWaveformMarkers(QPainter& painter, const WaveformPanelModel& model) {
  if (!model.layers.showColorPicker) {
    return;
  }
  const double left = waveformTextureLeft(model.scale.labelsEnabled);
  if (model.scale.kind == core::ScopeTypes::rgbBlackLevel) {
    // Only this kind can give rows above the texture, as the others keep codes within 0 to 255.
    // Intersecting keeps a clip the painter already had.
    painter.setClipRect(waveformTextureRect(model.scale.labelsEnabled), Qt::IntersectClip);
  }
  for (const auto& [number, marker] : model.layers.colorPicker.markers) {
    paintWaveformMarker(painter, model.scale.kind, left, marker, markerColour(number));
  }
}

void paintLegendMarkers(QPainter& painter, QSizeF legend, const core::ColorPickerData& data) {
  for (const auto& [number, marker] : data.markers) {
    // Luma 16 gives 0 and 235 gives 100. Codes outside that range go on past the ends, so 0 gives
    // about -7.3 and 255 about 109.1.
    const double ire = (marker.data.y - kLumaBlack) * 100.0 / kLumaRange;
    const double y = FalseColorLegendPainter::levelY(ire, legend.height());
    painter.setPen(markPen(markerColour(number), kLegendMarkWidth));
    painter.drawLine(QPointF(legend.width() / 3.0, y), QPointF(legend.width(), y));
  }
}

QPointF vectorscopeMarkerPoint(const core::PixelColor& color) {
  // V grows upwards while image rows grow downwards, hence the subtraction: the neutral U = V =
  // 128 lies at (128, 128), and V = 240 lies at row 16.
  return {static_cast<double>(color.u), kImageSide - color.v};
}

void paintVectorscopeMarkers(QPainter& painter, const SquareScopeModel& model) {
  if (!model.layers.showColorPicker) {
    return;
  }
  for (const auto& [number, marker] : model.layers.colorPicker.markers) {
    const QPointF at = vectorscopeMarkerPoint(marker.data);
    painter.setPen(markPen(markerColour(number), 1.0));
    painter.drawLine(at - QPointF(kVectorscopeCrossHalf, 0),
                     at + QPointF(kVectorscopeCrossHalf, 0));
    painter.drawLine(at - QPointF(0, kVectorscopeCrossHalf),
                     at + QPointF(0, kVectorscopeCrossHalf));
  }
}

}  // namespace nrv::ui
