#pragma once
// What every graticule painter shares: pens given as a colour at an opacity, the grey of the
// scale labels, and one-line texts laid out in a box of a given width whose top-left corner
// is the given point.
#include "ui/theme/font_catalog.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>

class QPainter;

namespace nrv::ui {

inline constexpr QColor kGraticuleLabelGrey{0x9E, 0x9E, 0x9E};

QPen graticulePen(const QColor& colour, double opacity, double width);

// The font of graticule texts; "thin" is the lightest weight of the family.
QFont graticuleFont(int pixelSize, QFont::Weight weight = QFont::Thin,
                    FontRole role = FontRole::sans);

// Draws `text` on one line in a box `boxWidth` wide at `topLeft`, aligned in the box by
// `horizontal` (Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight). Longer texts overflow.
void drawBoxedText(QPainter& painter, QPointF topLeft, double boxWidth, const QString& text,
                   const QFont& font, const QColor& colour, Qt::Alignment horizontal);

// A thin grey label centred in its box, as the scales and targets use them.
void drawGraticuleLabel(QPainter& painter, QPointF topLeft, double boxWidth, const QString& text,
                        int pixelSize);

}  // namespace nrv::ui
