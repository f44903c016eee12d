/*
 * A fixed square button that picks its background from its state at each paint and draws the icon
 * over it. setSide() resizes it later.
 */
#include "ui/scopes/widgets/scope_options_button.h"

#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"

#include <QPainter>

namespace nrv::ui {

ScopeOptionsButton::ScopeOptionsButton(int side, QWidget* parent)
    : QAbstractButton(parent), side_(side) {
  setAttribute(Qt::WA_Hover);  // repaints when the pointer comes and goes
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setFixedSize(side_, side_);
  setToolTip(QStringLiteral("Options"));
}

void ScopeOptionsButton::setSide(int side) {
  if (side != side_) {
    side_ = side;
    setFixedSize(side_, side_);
    update();
  }
}

QSize ScopeOptionsButton::sizeHint() const { return {side_, side_}; }

// The order decides when several states hold: focus wins over pressed, and pressed over hovered,
// so a focused button keeps its colour while it is held down.
QColor ScopeOptionsButton::backgroundColour() const {
  if (hasFocus()) {
    return colors::entryFocused;
  }
  if (isDown()) {
    return colors::primary;
  }
  if (underMouse()) {
    return colors::withOpacity(colors::primary, 0.5);
  }
  return Qt::transparent;
}

void ScopeOptionsButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), backgroundColour());
  paintIcon(painter, QRectF(rect()), Icon::options, Qt::white);
}

}  // namespace nrv::ui
