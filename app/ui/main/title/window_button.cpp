/*
 * Draws a flat icon button on a background chosen at each repaint. enterEvent and leaveEvent
 * record the pointer in hovered_ and request that repaint. paintEvent then lays the icon over the
 * colour that currentBackground returns.
 */
#include "ui/main/title/window_button.h"

#include "ui/theme/theme_colors.h"

#include <QPainter>

namespace nrv::ui {

namespace {
constexpr int kIconSize = 25;
constexpr QSize kButtonSize{40, 32};
}  // namespace

WindowButton::WindowButton(Icon icon, Look look, QWidget* parent)
    : QAbstractButton(parent), icon_(icon), look_(look) {
  // Focus comes by Tab only: a click gives none, so the focused colour does not linger after it.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::ArrowCursor);
}

WindowButton::Look WindowButton::closeLook() {
  return {colors::withOpacity(colors::closeButtonActive, 0.5), colors::closeButtonActive};
}

WindowButton::Look WindowButton::plainLook() {
  return {colors::withOpacity(colors::onSurface, 0.08),
          colors::withOpacity(colors::onSurface, 0.16)};
}

QColor WindowButton::currentBackground() const {
  // Tested first, so a pressed button under the pointer does not show the hovered colour.
  if (isDown() || hasFocus()) {
    return look_.pressedOrFocused;
  }
  return hovered_ ? look_.hovered : QColor(Qt::transparent);
}

QSize WindowButton::sizeHint() const { return kButtonSize; }

void WindowButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void WindowButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void WindowButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), currentBackground());
  const QRectF iconBox(QPointF(0, 0), QSizeF(kIconSize, kIconSize));
  // QRectF keeps the halves: in a 40 x 32 button the box moves by (20 - 12.5, 16 - 12.5) = (7.5,
  // 3.5).
  paintIcon(painter, iconBox.translated(QRectF(rect()).center() - iconBox.center()), icon_,
            colors::onSurface);
}

}  // namespace nrv::ui
