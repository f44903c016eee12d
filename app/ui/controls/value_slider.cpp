/*
 * Turns pointer positions and arrow keys into values on a bounded, optionally divided range, and
 * paints the result. Values set by the owner and by the user both go through snapped, so value_
 * stays inside the range and on a division. User input goes through changeTo, which reports the
 * change, and the end of a gesture is reported separately; setRange and setValue stay silent.
 * trackRect is the common geometry for painting, thumbCentre and valueAt.
 */
#include "ui/controls/value_slider.h"

#include "ui/controls/guarded_call.h"
#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nrv::ui {

namespace {

constexpr double kThumbRadius = 8.0;
constexpr double kTrackHeight = 4.0;
constexpr double kLabelAreaHeight = 22.0;  // room above the track for the value label
constexpr int kHeight = 48;
constexpr int kContinuousSteps = 100;  // keyboard steps of a slider without divisions

}  // namespace

ValueSlider::ValueSlider(QColor thumbColour, QWidget* parent)
    : QWidget(parent), thumbColour_(thumbColour) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ValueSlider::setRange(double minimum, double maximum, int divisions) {
  minimum_ = std::isfinite(minimum) ? minimum : 0.0;
  // Compared with the minimum_ just stored. A maximum that is not finite or not above it collapses
  // the range to one point.
  maximum_ = std::isfinite(maximum) && maximum > minimum_ ? maximum : minimum_;
  divisions_ = std::max(0, divisions);
  // Needs the new limits and divisions in place; a value of 4 becomes 3 when the range shrinks to
  // 0..3.
  value_ = snapped(value_);
  update();
}

void ValueSlider::setValue(double value) {
  const double next = snapped(value);
  if (next != value_) {
    value_ = next;
    update();
  }
}

void ValueSlider::setLabel(const QString& label) {
  label_ = label;
  setToolTip(label);
  update();
}

double ValueSlider::step() const {
  const double span = maximum_ - minimum_;
  // A continuous range of 0..1 moves by 0.01 for a key press.
  return divisions_ > 0 ? span / divisions_ : span / kContinuousSteps;
}

double ValueSlider::snapped(double value) const {
  // Done before clamping, because std::clamp passes NaN through.
  if (!std::isfinite(value)) {
    value = minimum_;
  }
  value = std::clamp(value, minimum_, maximum_);
  if (divisions_ > 0 && maximum_ > minimum_) {
    const double division = (maximum_ - minimum_) / divisions_;
    value = minimum_ + std::round((value - minimum_) / division) * division;
    // The binary noise of the steps is taken away (-0.1 + 2 x 0.05 is 1.4e-17, not 0, and
    // 0.05 x 11 is 0.55000000000000004), so the settings and config.json hold the number the
    // step names: first to a billionth of a division, then to twelve significant digits.
    const double quantum = division * 1e-9;
    value = std::round(value / quantum) * quantum;
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", value);
    // Clamped again, as rounding to twelve digits can carry the value just past a limit.
    value = std::clamp(std::strtod(text, nullptr), minimum_, maximum_);
  }
  return value;
}

QRectF ValueSlider::trackRect() const {
  // At a height of 48 the centre lies at 22 + 26 / 2 = 35, below the label area.
  const double centreY = kLabelAreaHeight + (height() - kLabelAreaHeight) / 2.0;
  // Inset by the thumb's radius on both sides, so the thumb is not cut off at either end.
  return {kThumbRadius, centreY - kTrackHeight / 2.0, std::max(0.0, width() - 2 * kThumbRadius),
          kTrackHeight};
}

QPointF ValueSlider::thumbCentre(double value) const {
  const QRectF track = trackRect();
  const double span = maximum_ - minimum_;
  // An empty range has no span to divide by, so its thumb rests at the left end.
  const double fraction = span > 0 ? (snapped(value) - minimum_) / span : 0.0;
  return {track.left() + fraction * track.width(), track.center().y()};
}

// Inverse of thumbCentre. In a 300 wide slider with a range of 0.5..5.0, x = 150 gives (150 - 8) /
// 284 = 0.5 and so 2.75; positions beyond the track give the nearest limit.
double ValueSlider::valueAt(double x) const {
  const QRectF track = trackRect();
  const double fraction = track.width() > 0 ? (x - track.left()) / track.width() : 0.0;
  return snapped(minimum_ + std::clamp(fraction, 0.0, 1.0) * (maximum_ - minimum_));
}

void ValueSlider::changeTo(double value) {
  const double next = snapped(value);
  // Pointer moves within one division end here, so the handler hears of a value once, not once per
  // pixel.
  if (next == value_) {
    return;
  }
  value_ = next;
  update();
  callGuarded("a slider's change handler", onChanged_, value_);
}

QSize ValueSlider::sizeHint() const { return {160, kHeight}; }
QSize ValueSlider::minimumSizeHint() const { return {static_cast<int>(4 * kThumbRadius), kHeight}; }

void ValueSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = trackRect();
  const QPointF thumb = thumbCentre(value_);
  const double radius = kTrackHeight / 2.0;
  QPainterPath inactive;
  inactive.addRoundedRect(track, radius, radius);
  painter.fillPath(inactive, colors::sliderInactiveTrack);
  QPainterPath active;
  active.addRoundedRect(QRectF(track.topLeft(), QPointF(thumb.x(), track.bottom())), radius,
                        radius);
  painter.fillPath(active, colors::sliderActiveTrack);
  painter.setPen(Qt::NoPen);
  painter.setBrush(thumbColour_);
  painter.drawEllipse(thumb, kThumbRadius, kThumbRadius);
  if ((dragging_ || hasFocus()) && !label_.isEmpty()) {
    const QFont font = textFont(TextStyle::small, 12);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(label_) + 12;
    QRectF bubble(thumb.x() - textWidth / 2, 0, textWidth, kLabelAreaHeight - 4);
    // Keeps the label inside the widget when the thumb is near an edge. The inner maximum stops
    // the upper limit falling below 0 for a label wider than the slider, which std::clamp does not
    // allow.
    bubble.moveLeft(std::clamp(bubble.left(), 0.0, std::max(0.0, width() - bubble.width())));
    painter.setBrush(colors::sliderActiveTrack);
    painter.drawRoundedRect(bubble, 4, 4);
    painter.setPen(colors::onSurface);
    painter.drawText(bubble, Qt::AlignCenter, label_);  // drawText never interprets markup
  }
}

void ValueSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  dragging_ = true;
  changeTo(valueAt(event->position().x()));
  // Needed even when the value stays the same, since pressing makes the label appear.
  update();
}

void ValueSlider::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    changeTo(valueAt(event->position().x()));
  }
}

void ValueSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) {
    return;
  }
  dragging_ = false;
  update();
  // Sends the value of the last press or move; the release position is not read.
  callGuarded("a slider's change handler", onChangeEnd_, value_);
}

void ValueSlider::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The release that follows a double click then finds no drag and reports no end of change.
    dragging_ = false;
    callGuarded("a slider's reset handler", onReset_);
  }
}

void ValueSlider::keyPressEvent(QKeyEvent* event) {
  double direction = 0;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      direction = -1;
      break;
    case Qt::Key_Right:
    case Qt::Key_Up:
      direction = 1;
      break;
    default:
      // Other keys go to the base class, so they can still reach the parent widget.
      QWidget::keyPressEvent(event);
      return;
  }
  const double before = value_;
  changeTo(value_ + direction * step());
  // At a limit the step is clamped away: from 5.0 with a maximum of 5.0, the right arrow reports
  // nothing.
  if (value_ != before) {
    callGuarded("a slider's change handler", onChangeEnd_, value_);
  }
}

}  // namespace nrv::ui
