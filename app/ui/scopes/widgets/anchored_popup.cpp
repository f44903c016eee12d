/*
 * Lays a transparent barrier over the anchor's window and shows the content on it until something
 * closes it. The constructor does the whole opening: it adopts the content, places it, shows and
 * focuses the barrier and starts the fade. An outside press, Escape and the anchor's destruction
 * all end in dismiss(). An event filter on the window places the content again after a resize.
 */
#include "ui/scopes/widgets/anchored_popup.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariantAnimation>

#include <algorithm>

namespace nrv::ui {

namespace {

// An ease-out curve: quick at first, settling at the end.
QEasingCurve easeOutCurve() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(0.0, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
  return curve;
}

}  // namespace

AnchoredPopup* AnchoredPopup::open(QWidget& anchor, QWidget* content, Qt::Corner contentCorner) {
  return new AnchoredPopup(anchor, content, contentCorner);
}

AnchoredPopup::AnchoredPopup(QWidget& anchor, QWidget* content, Qt::Corner contentCorner)
    : QWidget(anchor.window()),
      anchor_(&anchor),
      content_(content),
      contentCorner_(contentCorner),
      fade_(new QGraphicsOpacityEffect(content)),
      fadeIn_(new QVariantAnimation(this)) {
  setObjectName(QStringLiteral("anchoredPopupBarrier"));
  // close() therefore also deletes the pop-up, so a pointer returned by open() must not be used
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  content_->setParent(this);
  content_->setGraphicsEffect(fade_);
  parentWidget()->installEventFilter(this);
  connect(&anchor, &QObject::destroyed, this, &AnchoredPopup::dismiss);

  fadeIn_->setDuration(kPopupFadeMs);
  fadeIn_->setEasingCurve(easeOutCurve());
  fadeIn_->setStartValue(0.0);
  fadeIn_->setEndValue(1.0);
  // The content takes clicks while it fades in; the effect goes once it is opaque.
  connect(fadeIn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    fade_->setOpacity(value.toDouble());
    fade_->setEnabled(value.toDouble() < 1.0);
  });
  // Set before show(), or the content could flash up opaque ahead of the first animation step.
  fade_->setOpacity(0.0);

  place();
  show();
  raise();
  // Without the focus, Escape would not reach keyPressEvent().
  setFocus(Qt::PopupFocusReason);
  fadeIn_->start();
}

double AnchoredPopup::opacity() const { return fade_->isEnabled() ? fade_->opacity() : 1.0; }

void AnchoredPopup::dismiss() {
  if (dismissed_) {
    return;
  }
  // Set before the signal, so a handler that calls dismiss() again returns at once.
  dismissed_ = true;
  emit dismissed();
  close();
}

void AnchoredPopup::place() {
  QWidget* window = parentWidget();
  setGeometry(window->rect());
  // The size must be settled before it is read for the placing below.
  content_->adjustSize();
  const QSize size = content_->size();
  QPoint topLeft(0, 0);
  if (anchor_) {
    const QPoint anchorBottomLeft = anchor_->mapTo(window, QPoint(0, anchor_->height()));
    topLeft = contentCorner_ == Qt::TopLeftCorner ? anchorBottomLeft
                                                  : anchorBottomLeft - QPoint(size.width(), 0);
  }
  // Kept inside the window, so that no part of it is out of reach.
  topLeft.setX(std::clamp(topLeft.x(), 0, std::max(0, width() - size.width())));
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // Content of height 500 in a window of 400 gets the range 0 to 0 and starts at the top.
  topLeft.setY(std::clamp(topLeft.y(), 0, std::max(0, height() - size.height())));
  content_->move(topLeft);
}

void AnchoredPopup::mousePressEvent(QMouseEvent* event) {
  // Presses inside the content that no control took come here too; they keep it open.
  event->accept();
  const QPoint inContent = content_->mapFromGlobal(event->globalPosition().toPoint());
  if (!content_->rect().contains(inContent)) {
    dismiss();
  }
}

void AnchoredPopup::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    dismiss();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool AnchoredPopup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    place();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace nrv::ui
