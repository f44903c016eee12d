/*
 * Turns a target into a series of progress values: setTarget starts or skips a run, and both ways
 * lead through apply, which stores the value and calls the step handler.
 */
#include "ui/controls/panel_animation.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace nrv::ui {

QEasingCurve panelEasingCurve() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
  return curve;
}

void applyFade(QWidget& widget, QGraphicsOpacityEffect& effect, double opacity) {
  effect.setOpacity(opacity);
  effect.setEnabled(opacity < 1.0);
  const bool visible = opacity > 0.0;
  // True only when the hidden flag disagrees with the opacity, so setVisible runs on a change and
  // not at each step. isHidden() is the widget's own flag, unaffected by a hidden parent.
  if (widget.isHidden() == visible) {
    widget.setVisible(visible);
  }
}

PanelAnimation::PanelAnimation(double initialProgress, StepHandler onStep, QObject* parent,
                               int duration_ms)
    : QObject(parent),
      onStep_(std::move(onStep)),
      animation_(new QVariantAnimation(this)),
      duration_ms_(duration_ms),
      target_(std::clamp(initialProgress, 0.0, 1.0)),
      progress_(target_) {
  animation_->setEasingCurve(panelEasingCurve());
  connect(animation_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { apply(value.toDouble()); });
}

PanelAnimation::~PanelAnimation() = default;

void PanelAnimation::setTarget(double target, bool animate) {
  target = std::clamp(target, 0.0, 1.0);
  target_ = target;
  // Without this, a run in progress would overwrite the value that a jump sets below.
  animation_->stop();
  if (!animate || target == progress_) {
    apply(target);
    return;
  }
  animation_->setDuration(duration_ms_);
  // Turned back to 0 at 0.3, the value runs from 0.3 to 0, over the full duration.
  animation_->setStartValue(progress_);
  animation_->setEndValue(target);
  animation_->start();
}

bool PanelAnimation::isRunning() const {
  return animation_->state() == QAbstractAnimation::Running;
}

void PanelAnimation::apply(double progress) {
  progress_ = progress;
  if (onStep_) {
    onStep_(progress);
  }
}

}  // namespace nrv::ui
