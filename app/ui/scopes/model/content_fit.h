#pragma once
// Scope content is laid out in fixed logical units and scaled uniformly, centred, into
// whatever box the main screen gives it.
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace nrv::ui {

// Logical content units to box pixels: the largest uniform scale that fits, centred.
QTransform fitContent(QSizeF content, QSizeF box);

// Where the content lands in the box.
QRectF fittedRect(QSizeF content, QSizeF box);

// The rectangle with each edge rounded to a whole pixel, so neighbours share their edges.
QRect pixelAligned(const QRectF& rect);

}  // namespace nrv::ui
