/*
 * Drives a box's size and its content's opacity from one progress value between 0 and 1. setShown
 * only sets the animation's target; applyProgress then fades the content, resizes or shows the
 * box, places the content and emits progressChanged last, so listeners see the new geometry. The
 * size hints read the same progress, which keeps layouts in step with the box.
 */
#include "ui/controls/animated_reveal.h"

#include <QGraphicsOpacityEffect>

#include <cmath>

namespace nrv::ui {

AnimatedReveal::AnimatedReveal(Axis axis, int shownExtent, QWidget* content, QWidget* parent,
                               int duration_ms)
    : QWidget(parent),
      axis_(axis),
      shownExtent_(shownExtent),
      content_(content),
      opacity_(new QGraphicsOpacityEffect(content)),
      animation_(new PanelAnimation(
          0.0, [this](double progress) { applyProgress(progress); }, this, duration_ms)) {
  content_->setParent(this);
  content_->setGraphicsEffect(opacity_);
  // Collapses the box before any animation runs. This has to follow the creation of animation_,
  // because currentExtent() reads its progress.
  applyProgress(0.0);
}

void AnimatedReveal::setShown(bool shown, bool animate) {
  animation_->setTarget(shown ? 1.0 : 0.0, animate);
}

int AnimatedReveal::currentExtent() const {
  const double progress = animation_->progress();
  switch (axis_) {
    case Axis::width:
      return static_cast<int>(std::lround(shownExtent_ * progress));
    case Axis::height:
      return static_cast<int>(std::lround(shownExtent_ * progress));
    case Axis::fadeOnly:
      break;
  }
  // A pure fade has no moving extent: the width is the content's full hint as soon as progress
  // leaves 0.
  return progress > 0.0 ? content_->sizeHint().width() : 0;
}

QSize AnimatedReveal::sizeHint() const {
  const QSize contentHint = content_->sizeHint();
  switch (axis_) {
    case Axis::width:
      return {currentExtent(), contentHint.height()};
    case Axis::height:
      return {contentHint.width(), currentExtent()};
    case Axis::fadeOnly:
      break;
  }
  return progress() > 0.0 ? contentHint : QSize(0, 0);
}

QSize AnimatedReveal::minimumSizeHint() const { return sizeHint(); }

void AnimatedReveal::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeContent();
}

void AnimatedReveal::applyProgress(double progress) {
  applyFade(*content_, *opacity_, progress);
  const bool visible = progress > 0.0;
  switch (axis_) {
    case Axis::width:
      setFixedWidth(currentExtent());
      break;
    case Axis::height:
      setFixedHeight(currentExtent());
      break;
    case Axis::fadeOnly:
      setVisible(visible);
      break;
  }
  // For fadeOnly the hint jumps between empty and the content's size, so the parent layout must
  // ask again. The content is then placed directly, since an unchanged box size brings no resize
  // event.
  updateGeometry();
  placeContent();
  emit progressChanged(progress);
}

// The content keeps its full extent and is clipped by the box, so it slides rather than squeezes.
void AnimatedReveal::placeContent() {
  switch (axis_) {
    case Axis::width:
      // With a shown extent of 300 at progress 0.5, the box is 150 wide and the content stays 300;
      // a wider box stretches the content to fill it.
      content_->setGeometry(0, 0, std::max(shownExtent_, width()), height());
      break;
    case Axis::height:
      content_->setGeometry(0, 0, width(), std::max(shownExtent_, height()));
      break;
    case Axis::fadeOnly:
      content_->setGeometry(rect());
      break;
  }
}

}  // namespace nrv::ui
