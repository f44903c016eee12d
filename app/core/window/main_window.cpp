/*
 * Hosts a single body widget without margins, turns close events into a signal while closing is
 * prevented, and announces the first paint once.
 */
#include "core/window/main_window.h"

#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace nrv::core {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

void MainWindow::setBody(QWidget* body) {
  if (body_ != nullptr) {
    layout()->removeWidget(body_);
    // Deferred, so the old body may still be running one of its own handlers when it is replaced.
    body_->deleteLater();
  }
  body_ = body;
  if (body_ != nullptr) {
    layout()->addWidget(body_);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (close_prevented_) {
    event->ignore();
    emit closeRequested();
    return;
  }
  QWidget::closeEvent(event);
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!first_frame_shown_) {
    // Set before the timer fires, so further paints in between do not schedule a second signal.
    first_frame_shown_ = true;
    // Told after this paint has finished, like a post-frame callback.
    QTimer::singleShot(0, this, &MainWindow::firstFrameShown);
  }
}

}  // namespace nrv::core
