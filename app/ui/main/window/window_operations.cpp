/*
 * Carries out the frame's requests on one top-level widget and runs the drags that the platform
 * declines. startMove or startResize stores the pointer and geometry at the press, dragTo computes
 * the window anew from them, and endDrag forgets them. The widget is held in a QPointer that turns
 * null when it is destroyed, so the methods test it first and then do nothing or answer false.
 */
#include "ui/main/window/window_operations.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace nrv::ui {

WindowOperations::WindowOperations(QWidget* window) : window_(window) {}

void WindowOperations::close() {
  if (window_) {
    window_->close();
  }
}

bool WindowOperations::isMinimized() const { return window_ && window_->isMinimized(); }

bool WindowOperations::canMinimize() const { return window_ && window_->isWindow(); }

void WindowOperations::minimize() {
  if (window_) {
    window_->showMinimized();
  }
}

bool WindowOperations::isMaximized() const { return window_ && window_->isMaximized(); }

bool WindowOperations::canMaximize() const {
  // setFixedSize(800, 600) makes both sizes 800 x 600 and the answer false; a window fixed in one
  // direction only still counts as maximizable.
  return window_ && window_->isWindow() && window_->minimumSize() != window_->maximumSize();
}

void WindowOperations::maximize(bool vertically) {
  if (!window_) {
    return;
  }
  if (!vertically) {
    window_->showMaximized();
    return;
  }
  const QScreen* screen = window_->screen();
  if (screen == nullptr) {
    return;
  }
  const QRect available = screen->availableGeometry();
  const QRect frame = window_->geometry();
  // Only top and height change, and the window state stays as it was: 100,100 1280 x 720 on an
  // available area of 0,0 1920 x 1040 becomes 100,0 1280 x 1040.
  window_->setGeometry(frame.x(), available.top(), frame.width(), available.height());
}

void WindowOperations::restore() {
  if (window_) {
    window_->showNormal();
  }
}

void WindowOperations::unmaximize() {
  if (window_ && window_->isMaximized()) {
    window_->showNormal();
  }
}

bool WindowOperations::isFullscreen() const { return window_ && window_->isFullScreen(); }

void WindowOperations::setFullscreen(bool fullscreen) {
  // Without this test, turning fullscreen off on a window that is merely maximized would reach
  // showNormal() and unmaximize it.
  if (!window_ || window_->isFullScreen() == fullscreen) {
    return;
  }
  if (fullscreen) {
    window_->showFullScreen();
  } else {
    window_->showNormal();
  }
}

bool WindowOperations::startMove(QPoint globalPointer) {
  if (!window_) {
    return false;
  }
  QWindow* handle = window_->windowHandle();
  // When the system move starts, drag_ stays empty, so isDragging() is false and later pointer
  // moves are ignored here.
  if (handle != nullptr && handle->startSystemMove()) {
    return false;
  }
  drag_ = Drag{{}, globalPointer, window_->geometry()};
  return true;
}

bool WindowOperations::startResize(Qt::Edges edges, QPoint globalPointer) {
  // An empty set is refused because a stored drag without edges means a move.
  if (!window_ || edges == Qt::Edges()) {
    return false;
  }
  QWindow* handle = window_->windowHandle();
  if (handle != nullptr && handle->startSystemResize(edges)) {
    return false;
  }
  drag_ = Drag{edges, globalPointer, window_->geometry()};
  return true;
}

QRect WindowOperations::resized(const Drag& drag, QPoint delta) const {
  // A widget without a layout may have an invalid size hint of -1 x -1; the last step keeps the
  // minimum at 1 x 1 or more.
  const QSize minimum =
      window_->minimumSize().expandedTo(window_->minimumSizeHint()).expandedTo(QSize(1, 1));
  QRect next = drag.startGeometry;
  // Each dragged edge follows the pointer; the opposite edge stays, and the size never falls
  // below the window's minimum.
  if (drag.edges & Qt::LeftEdge) {
    // With left 100, right 1379 and a minimum width of 400, a pull of 1000 gives min(1100, 1379 -
    // 400 + 1) = 980, which is exactly 400 wide.
    next.setLeft(std::min(next.left() + delta.x(), next.right() - minimum.width() + 1));
  }
  if (drag.edges & Qt::RightEdge) {
    next.setRight(std::max(next.right() + delta.x(), next.left() + minimum.width() - 1));
  }
  if (drag.edges & Qt::TopEdge) {
    next.setTop(std::min(next.top() + delta.y(), next.bottom() - minimum.height() + 1));
  }
  if (drag.edges & Qt::BottomEdge) {
    next.setBottom(std::max(next.bottom() + delta.y(), next.top() + minimum.height() - 1));
  }
  return next;
}

void WindowOperations::dragTo(QPoint globalPointer) {
  if (!window_ || !drag_) {
    return;
  }
  // Measured from the press, not from the last event, so an edge held at the minimum size meets
  // the pointer again on the way back.
  const QPoint delta = globalPointer - drag_->startPointer;
  if (drag_->edges == Qt::Edges()) {
    window_->move(drag_->startGeometry.topLeft() + delta);
  } else {
    window_->setGeometry(resized(*drag_, delta));
  }
}

void WindowOperations::endDrag() { drag_.reset(); }

}  // namespace nrv::ui
