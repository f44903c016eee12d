/*
 * Turns mouse events on a frame piece into drag calls on the shared WindowOperations. The handle
 * keeps no drag state of its own: after beginDrag it asks isDragging() on each move, which stays
 * false when the platform took the drag over.
 */
#include "ui/main/window/window_drag_handle.h"

#include "ui/main/window/window_operations.h"

#include <QMouseEvent>

namespace nrv::ui {

WindowDragHandle::WindowDragHandle(WindowOperations& window, QWidget* parent)
    : QWidget(parent), window_(window) {}

bool WindowDragHandle::accepts(const QMouseEvent& event) const {
  return event.button() == Qt::LeftButton && isActive() && !window_.isFullscreen();
}

void WindowDragHandle::mousePressEvent(QMouseEvent* event) {
  if (accepts(*event)) {
    // Global positions are used because the handle moves with the window, which would shift local
    // ones.
    beginDrag(event->globalPosition().toPoint());
  }
}

void WindowDragHandle::mouseMoveEvent(QMouseEvent* event) {
  if (window_.isDragging()) {
    window_.dragTo(event->globalPosition().toPoint());
  }
}

void WindowDragHandle::mouseReleaseEvent(QMouseEvent*) { window_.endDrag(); }

// QWidget's own handler would call mousePressEvent and begin another drag. Ending the drag first
// keeps later moves from applying the old start geometry to a window that doubleClicked() has
// changed.
void WindowDragHandle::mouseDoubleClickEvent(QMouseEvent* event) {
  if (accepts(*event)) {
    window_.endDrag();
    doubleClicked();
  }
}

}  // namespace nrv::ui
