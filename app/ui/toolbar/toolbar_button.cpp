/*
 * Draws a round toolbar button and gives way to a progress ring while its state is busy. setState
 * stores the new state, then pushes it to the enabled flag, the ring, the accessible name and the
 * tooltip before asking for a repaint. Painting and input read the stored state back, so a busy
 * button paints nothing itself and drops presses before the base class can turn them into clicks.
 */
#include "ui/toolbar/toolbar_button.h"

#include "ui/shortcuts/key_labels.h"
#include "ui/shortcuts/shortcut_tooltip.h"
#include "ui/theme/theme_colors.h"
#include "ui/toolbar/circular_progress.h"

#include <QMouseEvent>
#include <QPainter>

namespace nrv::ui {
namespace {

constexpr int kProgressStroke_px = 4;
constexpr int kProgressMargin_px = 12;
const QColor kHoverTint{0xFF, 0xFF, 0xFF, 0x1F};

}  // namespace

ToolbarButton::ToolbarButton(QWidget* parent)
    : QAbstractButton(parent),
      tooltip_(new ShortcutTooltip(this, kToolbarTooltipWait_ms)),
      progress_(new CircularProgress(kToolbarButtonBox_px, kProgressStroke_px, kProgressMargin_px,
                                     colors::primary, this)) {
  setFixedSize(kToolbarButtonBox_px, kToolbarButtonBox_px);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
  progress_->hide();
  // Comes last because it uses the tooltip and the ring created above.
  setState(state_);
}

void ToolbarButton::setState(const ToolbarButtonState& state) {
  state_ = state;
  setEnabled(state_.enabled);
  progress_->setVisible(state_.busy);
  setAccessibleName(state_.tooltip);
  tooltip_->setText(shortcutTooltipText(state_.tooltip, state_.keys));
  update();
}

// Also false while the button itself is hidden, since Qt counts a child as visible only along with
// its ancestors.
bool ToolbarButton::isShowingProgress() const { return progress_->isVisible(); }

void ToolbarButton::mousePressEvent(QMouseEvent* event) {
  if (state_.busy) {
    event->accept();
    return;
  }
  QAbstractButton::mousePressEvent(event);
}

void ToolbarButton::keyPressEvent(QKeyEvent* event) {
  if (state_.busy) {
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void ToolbarButton::paintEvent(QPaintEvent*) {
  if (state_.busy) {
    return;  // the progress ring paints itself
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (isEnabled() && (underMouse() || isDown() || hasFocus())) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHoverTint);
    painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
  }
  // Centres the icon: (45 - 25) / 2 = 10, so it spans 10 to 35 on both axes.
  const QRectF box((width() - kToolbarIcon_px) / 2.0, (height() - kToolbarIcon_px) / 2.0,
                   kToolbarIcon_px, kToolbarIcon_px);
  paintIcon(painter, box, state_.icon, currentIconColour());
}

}  // namespace nrv::ui
