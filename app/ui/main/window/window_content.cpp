/*
 * Stacks the title bar over a replaceable body and paints the rounded gradient behind them. The
 * layout's margin is exactly as wide as the resize border, so the grips cover the margin and not
 * the content. One WindowOperations object is shared by the title bar and the border, and it must
 * be the first member because both receive a reference to it during construction.
 */
#include "ui/main/window/window_content.h"

#include "ui/main/title/title_bar.h"
#include "ui/theme/theme_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace nrv::ui {

WindowContent::WindowContent(QWidget* window, QWidget* parent)
    : QWidget(parent),
      operations_(window),
      column_(new QVBoxLayout(this)),
      titleBar_(new TitleBar(operations_)),
      body_(new QWidget),
      border_(std::make_unique<ResizeBorder>(operations_, this)) {
  setAttribute(Qt::WA_TranslucentBackground);
  column_->setSpacing(0);
  column_->setContentsMargins(kResizeBorderWidth, kResizeBorderWidth, kResizeBorderWidth,
                              kResizeBorderWidth);
  column_->addWidget(titleBar_);
  column_->addWidget(body_, 1);
}

WindowContent::~WindowContent() = default;

void WindowContent::setBody(QWidget* body) {
  // replaceWidget hands the old layout item to the caller and leaves the widget alive, so both are
  // deleted here. A pointer obtained earlier from body() is dangling afterwards.
  delete column_->replaceWidget(body_, body);  // the layout item that held the old body
  delete body_;
  body_ = body;
  column_->setStretchFactor(body_, 1);
}

void WindowContent::setFullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
  // Margin and border change together: without the grips the margin would be an empty strip around
  // the content.
  const int margin = fullscreen ? 0 : kResizeBorderWidth;
  column_->setContentsMargins(margin, margin, margin, margin);
  border_->setShown(!fullscreen);
  titleBar_->setFullscreen(fullscreen);
}

void WindowContent::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  border_->place(rect());
}

void WindowContent::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
  gradient.setColorAt(0.0, colors::windowGradientStart);
  gradient.setColorAt(1.0, colors::windowGradientEnd);
  QPainterPath box;
  box.addRoundedRect(QRectF(rect()), kWindowCornerRadius, kWindowCornerRadius);
  // Only the rounded box is filled; the corners outside it stay unpainted.
  painter.fillPath(box, gradient);
}

}  // namespace nrv::ui
