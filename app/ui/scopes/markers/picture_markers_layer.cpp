/*
 * Shows the marker record it was last given and passes input on as signals, without changing the
 * markers itself. Pointer positions come from the widget's own mouse events, key events from a
 * filter on the top-level window, which is installed when the layer is shown. New markers reach
 * the screen only through setData, which schedules a repaint.
 */
#include "ui/scopes/markers/picture_markers_layer.h"

#include "ui/scopes/markers/marker_painters.h"
#include "ui/scopes/markers/marker_placement.h"
#include "ui/shortcuts/shortcut_bindings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace nrv::ui {

PictureMarkersLayer::PictureMarkersLayer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pictureMarkersLayer"));
  // Without tracking, Qt delivers move events only while a mouse button is down, and hovering with
  // a number key held would place nothing.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground);
}

void PictureMarkersLayer::setData(const core::ColorPickerData& data) {
  if (data != data_) {
    data_ = data;
    update();
  }
}

void PictureMarkersLayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintPictureMarkers(painter, QSizeF(size()), data_);
}

void PictureMarkersLayer::mouseMoveEvent(QMouseEvent* event) {
  emit pointerMoved(relativePointerPosition(event->position(), QSizeF(size())));
}

void PictureMarkersLayer::mousePressEvent(QMouseEvent* event) {
  // A press reports its position too, so a click counts even when the pointer does not move.
  emit pointerMoved(relativePointerPosition(event->position(), QSizeF(size())));
}

void PictureMarkersLayer::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  watchWindow();
}

// The window exists only once it is shown; each key event passes it once on its way to the
// focused widget.
void PictureMarkersLayer::watchWindow() {
  QWindow* window = this->window()->windowHandle();
  // Showing the layer again in the same window needs no new filter.
  if (window == watchedWindow_) {
    return;
  }
  if (watchedWindow_) {
    // After a move to another window, keys from the old one must no longer arrive here.
    watchedWindow_->removeEventFilter(this);
  }
  // The QPointer becomes null by itself if the window is destroyed first, so no dangling pointer
  // is compared or used later.
  watchedWindow_ = window;
  if (window != nullptr) {
    window->installEventFilter(this);
  }
}

bool PictureMarkersLayer::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  // Keys are left alone while the layer is hidden or the user is typing, so digits entered in a
  // text field select no marker.
  if (watched != watchedWindow_ || !key || !isVisible() ||
      isTextEntry(QApplication::focusWidget())) {
    return false;
  }
  const auto* keyEvent = static_cast<const QKeyEvent*>(event);
  if (event->type() == QEvent::KeyPress) {
    emit keyPressed(keyEvent->key(), keyEvent->text());
  } else if (!keyEvent->isAutoRepeat()) {
    // A held key repeats as release and press pairs; only letting go ends the placement.
    emit keyReleased();
  }
  // The event is never consumed: the focused widget still receives it after the signal.
  return false;
}

}  // namespace nrv::ui
