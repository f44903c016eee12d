/*
 * Builds the pens and fonts and lays out the one-line texts. drawBoxedText, which
 * drawGraticuleLabel also goes through, leaves its font and pen set on the painter, so callers
 * must set their own pen again before drawing lines.
 */
#include "ui/scopes/painters/graticule_style.h"

#include "ui/theme/theme_colors.h"

#include <QFontMetricsF>
#include <QPainter>

namespace nrv::ui {

QPen graticulePen(const QColor& colour, double opacity, double width) {
  QPen pen(colors::withOpacity(colour, opacity), width);
  // Qt's default square cap would lengthen a line by half the pen width at both ends.
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

QFont graticuleFont(int pixelSize, QFont::Weight weight, FontRole role) {
  QFont font(fontFamily(role));
  // A size in pixels follows the painter's scale, not the screen's DPI.
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void drawBoxedText(QPainter& painter, QPointF topLeft, double boxWidth, const QString& text,
                   const QFont& font, const QColor& colour, Qt::Alignment horizontal) {
  painter.setFont(font);
  painter.setPen(colour);
  const QRectF box(topLeft, QSizeF(boxWidth, QFontMetricsF(font).height()));
  painter.drawText(
      box, static_cast<int>(horizontal | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
      text);
}

void drawGraticuleLabel(QPainter& painter, QPointF topLeft, double boxWidth, const QString& text,
                        int pixelSize) {
  drawBoxedText(painter, topLeft, boxWidth, text, graticuleFont(pixelSize), kGraticuleLabelGrey,
                Qt::AlignHCenter);
}

}  // namespace nrv::ui
