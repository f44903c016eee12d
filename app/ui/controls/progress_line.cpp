#include "ui/controls/progress_line.h"

#include "ui/theme/theme_colors.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace nrv::ui {

namespace {
constexpr int kSweepMs = 1800;
constexpr int kHeight = 2;
}  // namespace

ProgressLine::ProgressLine(QWidget* parent) : QWidget(parent), sweep_(new QVariantAnimation(this)) {
  sweep_->setStartValue(0.0);
  sweep_->setEndValue(1.0);
  sweep_->setDuration(kSweepMs);
  sweep_->setLoopCount(-1);
  connect(sweep_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& v) { setPhase(v.toDouble()); });
  setFixedHeight(kHeight);
}

void ProgressLine::setPhase(double phase) {
  phase_ = std::clamp(phase, 0.0, 1.0);
  update();
}

QSize ProgressLine::sizeHint() const { return {200, kHeight}; }

// Only runs while shown, so a hidden screen costs nothing.
void ProgressLine::showEvent(QShowEvent*) { sweep_->start(); }
void ProgressLine::hideEvent(QHideEvent*) { sweep_->stop(); }

void ProgressLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double w = width();
  painter.fillRect(rect(), colors::withOpacity(colors::onSurface, 0.2));
  // A segment of 40 % of the width travels from off the left edge to off the right edge.
  const double segment = 0.4 * w;
  const double left = -segment + phase_ * (w + segment);
  painter.fillRect(QRectF(left, 0, segment, height()).intersected(QRectF(rect())),
                   colors::onSurface);
}

}  // namespace nrv::ui
