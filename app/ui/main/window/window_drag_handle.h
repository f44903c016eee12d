#pragma once
// A piece of the window's frame that the pointer drags: pressing starts a move or a resize
// (the subclass says which), the pointer's movement drives it where the platform does not, and
// nothing happens while the window is fullscreen.
#include <QWidget>

namespace nrv::ui {

class WindowOperations;

class WindowDragHandle : public QWidget {
  Q_OBJECT

 public:
  WindowDragHandle(WindowOperations& window, QWidget* parent);

 protected:
  WindowOperations& window() const { return window_; }
  // Whether the handle works at all just now (besides the window not being fullscreen).
  virtual bool isActive() const { return true; }
  // Starts the move or resize for a press at `globalPointer`.
  virtual void beginDrag(QPoint globalPointer) = 0;
  virtual void doubleClicked() {}

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool accepts(const QMouseEvent& event) const;

  WindowOperations& window_;
};

}  // namespace nrv::ui
