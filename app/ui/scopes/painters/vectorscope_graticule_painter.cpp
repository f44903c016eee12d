/*
 * Draws everything in coordinates relative to the scope centre: the painter is moved there once,
 * and target positions are taken as offsets from that centre. Lines run straight to those offsets,
 * while boxes are drawn in a frame turned towards their target, so they need only its distance.
 * Lines and boxes go through drawWithShadow, which runs one drawing with two pens. Labels come
 * last and lie over both.
 */
#include "ui/scopes/painters/vectorscope_graticule_painter.h"

#include "ui/scopes/model/vectorscope_targets.h"
#include "ui/scopes/painters/graticule_style.h"
#include "ui/theme/theme_colors.h"

#include <QLineF>
#include <QPainter>

#include <cmath>
#include <functional>
#include <numbers>

namespace nrv::ui {

namespace {

constexpr double kTargetBoxHalf = 5.0;
constexpr double kSmallBoxHalf = 2.5;  // the 75 % and the I/Q boxes
constexpr double kLabelBoxWidth = 20.0;
constexpr int kLabelPixelSize = 9;
constexpr double kScopeRadius = 128.0;

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The same pen in black at 0.3 and 1.25 wide: what each line and box is first drawn with.
QPen copyPaintWithColor(QPen pen, const QColor& colour) {
  pen.setColor(colour);
  pen.setWidthF(1.25);
  return pen;
}

// Calls `draw` twice, the shadow first so that the real stroke lands on top of it. `draw` must
// therefore only paint, and must not set a pen itself. The painter keeps `pen` afterwards.
void drawWithShadow(QPainter& painter, const QPen& pen, const std::function<void()>& draw) {
  painter.setPen(copyPaintWithColor(pen, colors::withOpacity(Qt::black, 0.3)));
  draw();
  painter.setPen(pen);
  draw();
}

// A square centred on the x axis: distance 100 and half 5 give x from 95 to 105 and y from -5 to
// 5.
QRectF boxOnAxis(double distance, double half) {
  return {distance - half, -half, 2 * half, 2 * half};
}

// A target relative to the scope centre.
QPointF offsetFromCentre(const QColor& colour, core::YUVColorSpaces standard) {
  return vectorscopeTargetPosition(colour, standard) - kVectorscopeFrameCentre;
}

double distanceOf(QPointF p) { return std::hypot(p.x(), p.y()); }

// Rotates the canvas so that the target lies on the positive x axis, where `draw` puts its boxes.
void drawBoxesAlong(QPainter& painter, QPointF target, const std::function<void()>& draw) {
  // With y pointing down, atan2 and rotate() both count clockwise, so no sign change is needed: a
  // target at (0, -50) gives -90 degrees, which turns the x axis straight up.
  const double angle = degrees(std::atan2(target.y(), target.x()));
  painter.rotate(angle);
  draw();
  painter.rotate(-angle);
}

QColor boxColour(const VectorscopeTarget& target, bool coloured, double opacity) {
  return colors::withOpacity(coloured ? target.colour : QColor(Qt::white), opacity);
}

}  // namespace

void paintVectorscopeGraticule(QPainter& painter, const VectorscopeGraticuleOptions& options) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(kVectorscopeCanvasCentre, kVectorscopeCanvasCentre);
  const QPen line = graticulePen(Qt::white, 0.3, 0.75);

  painter.rotate(degrees(kSkinToneAngleRad));
  drawWithShadow(painter, line, [&] { painter.drawLine(QPointF(0, 0), QPointF(kScopeRadius, 0)); });
  // Turned back at once, because the target offsets below are in the unrotated frame.
  painter.rotate(-degrees(kSkinToneAngleRad));

  painter.setBrush(Qt::NoBrush);
  QPen box = graticulePen(Qt::white, 0.7, 1.0);
  for (const VectorscopeTarget& target : vectorscopeColourTargets) {
    const QPointF p = offsetFromCentre(target.colour, options.standard);
    drawWithShadow(painter, line, [&] { painter.drawLine(p, QPointF(0, 0)); });
    // Only the distance of the 75 % colour is used; its box shares the direction of the full
    // colour.
    const double r75 =
        distanceOf(offsetFromCentre(seventyFivePercentOf(target.colour), options.standard));
    drawBoxesAlong(painter, p, [&] {
      box.setColor(boxColour(target, options.colouredBoxes, 0.7));
      drawWithShadow(painter, box,
                     [&] { painter.drawRect(boxOnAxis(distanceOf(p), kTargetBoxHalf)); });
      box.setColor(boxColour(target, options.colouredBoxes, 0.5));
      drawWithShadow(painter, box, [&] { painter.drawRect(boxOnAxis(r75, kSmallBoxHalf)); });
    });
  }

  if (options.showSmpteBoxes) {
    box.setWidthF(0.75);
    for (const VectorscopeTarget& target : vectorscopeIqLines) {
      const QPointF p = offsetFromCentre(target.colour, options.standard);
      drawBoxesAlong(painter, p, [&] {
        box.setColor(boxColour(target, options.colouredBoxes, 0.7));
        drawWithShadow(painter, box,
                       [&] { painter.drawRect(boxOnAxis(distanceOf(p), kSmallBoxHalf)); });
      });
    }
  }

  const auto drawLabels = [&](const auto& targets) {
    for (const VectorscopeTarget& target : targets) {
      // The rotation is undone by now, so the labels stay upright.
      const QPointF at = offsetFromCentre(target.colour, options.standard) + target.labelOffset;
      drawGraticuleLabel(painter, at, kLabelBoxWidth, QString::fromLatin1(target.label),
                         kLabelPixelSize);
    }
  };
  drawLabels(vectorscopeColourTargets);
  if (options.showSmpteBoxes) {
    drawLabels(vectorscopeIqLines);
  }
  painter.restore();
}

}  // namespace nrv::ui
