/*
 * Sizes a box to a fraction of its content's size hint, the fraction being the progress of a panel
 * animation. Animation steps and layout requests from the content both end in apply(), which fixes
 * the box's size, shows or hides the content and places it. The content is never squeezed along
 * the axis, so the box's edge cuts it off.
 */
#include "ui/toolbar/clip_reveal.h"

#include "ui/controls/panel_animation.h"

#include <QEvent>

#include <cmath>

namespace nrv::ui {

ClipReveal::ClipReveal(Axis axis, QWidget* content, int duration_ms, QWidget* parent)
    : QWidget(parent),
      axis_(axis),
      content_(content),
      animation_(new PanelAnimation(
          1.0, [this](double) { apply(); }, this, duration_ms)) {
  content_->setParent(this);
  content_->installEventFilter(this);
  apply();
}

void ClipReveal::setShown(bool shown, bool animate) {
  animation_->setTarget(shown ? 1.0 : 0.0, animate);
}

// Reads the target, not the progress, so a box that is still closing already counts as not shown.
bool ClipReveal::isShown() const { return animation_->target() > 0.5; }
bool ClipReveal::isAnimating() const { return animation_->isRunning(); }
double ClipReveal::progress() const { return animation_->progress(); }

QSize ClipReveal::sizeHint() const {
  const QSize full = content_->sizeHint();
  const double progress = animation_->progress();
  if (axis_ == Axis::width) {
    // Content 200 wide at progress 0.25 gives a box 50 wide at full height.
    return {static_cast<int>(std::lround(full.width() * progress)), full.height()};
  }
  return {full.width(), static_cast<int>(std::lround(full.height() * progress))};
}

// The content's size hint changes when its children show or hide.
bool ClipReveal::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::LayoutRequest) {
    apply();
  }
  return QWidget::eventFilter(watched, event);
}

void ClipReveal::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeContent();
}

void ClipReveal::apply() {
  const QSize hint = sizeHint();
  if (axis_ == Axis::width) {
    setFixedWidth(hint.width());
  } else {
    setFixedHeight(hint.height());
  }
  // At progress 0 the content is really hidden, so its controls cannot keep keyboard focus in a
  // box of no size.
  content_->setVisible(animation_->progress() > 0.0);
  updateGeometry();
  placeContent();
}

// Full size along the axis (the box clips it), the box's own size across it.
void ClipReveal::placeContent() {
  const QSize full = content_->sizeHint();
  if (axis_ == Axis::width) {
    // The origin stays fixed: a box 50 wide shows the content's left 50 pixels.
    content_->setGeometry(0, 0, full.width(), std::max(full.height(), height()));
  } else {
    content_->setGeometry(0, 0, std::max(full.width(), width()), full.height());
  }
}

}  // namespace nrv::ui
