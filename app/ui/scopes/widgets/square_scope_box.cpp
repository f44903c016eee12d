/*
 * Scales the square canvas into a view and draws the black framed box that bounds later scope
 * painting.
 */
#include "ui/scopes/widgets/square_scope_box.h"

#include "ui/scopes/model/content_fit.h"

#include <QPainter>

namespace nrv::ui {

namespace {
constexpr QColor kBorderGrey{0x61, 0x61, 0x61};
constexpr double kBorderWidth = 0.5;
}  // namespace

QTransform squareContentTransform(QSizeF viewSize) { return fitContent(kSquareContent, viewSize); }

void paintSquareScopeBox(QPainter& painter) {
  painter.fillRect(kSquareScopeBox, Qt::black);
  painter.setPen(QPen(kBorderGrey, kBorderWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(kSquareScopeBox);
  // Narrows the clip already set instead of replacing it, and leaves it on the painter after
  // returning.
  painter.setClipRect(kSquareScopeBox, Qt::IntersectClip);
}

}  // namespace nrv::ui
