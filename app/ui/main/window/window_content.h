#pragma once
// Everything inside the frameless window: a dark gradient box with rounded corners holding the
// title bar and, below it, the body; around them the resize border, left out in fullscreen.
#include "ui/main/window/resize_border.h"
#include "ui/main/window/window_operations.h"

#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace nrv::ui {

class TitleBar;

inline constexpr double kWindowCornerRadius = 10.0;

class WindowContent : public QWidget {
  Q_OBJECT

 public:
  // `window` is the top-level widget the content will fill (it may be this widget's parent).
  explicit WindowContent(QWidget* window, QWidget* parent = nullptr);
  ~WindowContent() override;

  // Takes ownership of `body`; replaces (and deletes) the previous body.
  void setBody(QWidget* body);
  QWidget* body() const { return body_; }
  TitleBar* titleBar() const { return titleBar_; }
  WindowOperations& windowOperations() { return operations_; }
  const ResizeBorder& resizeBorder() const { return *border_; }

  // Fullscreen drops the border and the window buttons that make no sense there.
  void setFullscreen(bool fullscreen);
  bool isFullscreen() const { return fullscreen_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  WindowOperations operations_;
  QVBoxLayout* column_;
  TitleBar* titleBar_;
  QWidget* body_;
  std::unique_ptr<ResizeBorder> border_;
  bool fullscreen_ = false;
};

}  // namespace nrv::ui
