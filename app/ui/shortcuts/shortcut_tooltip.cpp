/*
 * Drives a hover popup from the events of an owner widget. Entering the owner starts a single-shot
 * wait whose end calls show; leaving it, pressing a mouse button, hiding it or changing its
 * enabled state calls hide. show creates the label when there is none and hide discards it. The
 * owner's events are only observed and still reach it.
 */
#include "ui/shortcuts/shortcut_tooltip.h"

#include "ui/controls/overlay_label.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace nrv::ui {
namespace {

constexpr int kPointerGap = 24;  // below the pointer, clear of its arrow

QLabel* makePopup(QWidget* owner, const QString& text) {
  QLabel* label = overlayLabel(
      QStringLiteral("shortcutTooltip"), 14, QFont::Bold,
      QStringLiteral("background-color: rgba(5, 5, 5, 178); color: white; padding: 4px 8px;"),
      owner, Qt::ToolTip | Qt::FramelessWindowHint);
  label->setText(text);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_ShowWithoutActivating);
  label->adjustSize();
  return label;
}

}  // namespace

ShortcutTooltip::ShortcutTooltip(QWidget* owner, int wait_ms)
    : QObject(owner), owner_(owner), wait_ms_(wait_ms), wait_(new QTimer(this)) {
  wait_->setSingleShot(true);
  connect(wait_, &QTimer::timeout, this, &ShortcutTooltip::show);
  owner_->installEventFilter(this);
}

// The popup is not a child of this object, so it has to be discarded here.
ShortcutTooltip::~ShortcutTooltip() { hide(); }

void ShortcutTooltip::setText(const QString& text) {
  text_ = text;
  if (popup_) {
    popup_->setText(text_);
    popup_->adjustSize();
  }
}

bool ShortcutTooltip::isShowing() const { return popup_ && popup_->isVisible(); }

bool ShortcutTooltip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_) {
    switch (event->type()) {
      case QEvent::Enter:
        wait_->start(wait_ms_);
        break;
      case QEvent::Leave:
      case QEvent::MouseButtonPress:
      case QEvent::Hide:
      case QEvent::EnabledChange:
        hide();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void ShortcutTooltip::show() {
  // The owner's state can change during the wait, so it is checked again when the timer fires.
  if (text_.isEmpty() || !owner_->isVisible() || !owner_->underMouse()) {
    return;
  }
  if (!popup_) {
    popup_ = makePopup(owner_, text_);
  }
  popup_->move(QCursor::pos() + QPoint(0, kPointerGap));
  popup_->show();
}

void ShortcutTooltip::hide() {
  // Needed even without a popup: a press before the wait ends cancels the pending show, and only a
  // new Enter starts it again.
  wait_->stop();
  if (popup_) {
    // Deletion waits for the event loop, but popup_ is cleared now, so isShowing() turns false at
    // once and the next show builds a new label.
    popup_->deleteLater();
    popup_ = nullptr;
  }
}

}  // namespace nrv::ui
