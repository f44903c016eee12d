/*
 * Draws a 270 degree arc whose start angle is driven by an endlessly looping animation. Showing
 * the widget starts the animation and hiding it stops it, so a hidden indicator causes no
 * repaints. Each new value is stored in angle_deg_, which the next paint reads.
 */
#include "ui/toolbar/circular_progress.h"

#include <QPainter>
#include <QVariantAnimation>

namespace nrv::ui {
namespace {

constexpr int kTurn_ms = 1333;
constexpr int kArcSpan_deg = 270;

}  // namespace

CircularProgress::CircularProgress(int box_px, int stroke_px, int margin_px, QColor colour,
                                   QWidget* parent)
    : QWidget(parent),
      box_px_(box_px),
      stroke_px_(stroke_px),
      margin_px_(margin_px),
      colour_(colour),
      turn_(new QVariantAnimation(this)) {
  setFixedSize(box_px_, box_px_);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  turn_->setStartValue(0.0);
  // 360 and 0 degrees draw the same arc, so the loop restarts without a visible jump.
  turn_->setEndValue(360.0);
  turn_->setDuration(kTurn_ms);
  turn_->setLoopCount(-1);
  connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    angle_deg_ = value.toDouble();
    update();
  });
}

bool CircularProgress::isTurning() const { return turn_->state() == QAbstractAnimation::Running; }

void CircularProgress::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  turn_->start();
}

void CircularProgress::hideEvent(QHideEvent* event) {
  turn_->stop();
  QWidget::hideEvent(event);
}

void CircularProgress::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(colour_, stroke_px_);
  // Square caps extend each end by half the stroke.
  pen.setCapStyle(Qt::SquareCap);
  painter.setPen(pen);
  // The pen is centred on the arc's path, so half the stroke is added to keep its outer edge at
  // the margin: margin 4 and stroke 3 give 5.5.
  const qreal inset = margin_px_ + stroke_px_ / 2.0;
  const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  // Qt's angles are sixteenths of a degree, counter-clockwise; the arc turns clockwise.
  painter.drawArc(ring, static_cast<int>(-angle_deg_ * 16), kArcSpan_deg * 16);
}

}  // namespace nrv::ui
