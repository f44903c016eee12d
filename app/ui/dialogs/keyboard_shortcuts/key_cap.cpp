/*
 * Draws one key as a fixed-size box whose width is worked out once from its text, in the
 * constructor. Painting then only reads the stored text and the widget's rectangle.
 */
#include "ui/dialogs/keyboard_shortcuts/key_cap.h"

#include "ui/theme/text_styles.h"

#include <QPainter>

namespace nrv::ui {
namespace {

constexpr int kCapHeight_px = 25;
constexpr int kCapBase_px = 25;
constexpr qreal kCapRadius_px = 8;

}  // namespace

KeyCap::KeyCap(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  setFixedSize(widthFor(text_), kCapHeight_px);
  setFont(textFont(TextStyle::small, 13));
}

int KeyCap::widthFor(const QString& text) {
  return 2 * static_cast<int>(text.size()) + kCapBase_px;
}

void KeyCap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::NoBrush);
  // The half-pixel inset keeps the 1-pixel pen inside the widget; on the bare rectangle the outer
  // half of the stroke would be clipped.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCapRadius_px,
                          kCapRadius_px);
  painter.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace nrv::ui
