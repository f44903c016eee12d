#pragma once
// The resize border around the window's content: four edge pieces 4 pixels wide and four 4 x 4
// corner pieces, each with its resize pointer. Pressing one resizes the window from that edge or
// corner; double-clicking the top or bottom edge maximizes the window vertically. Nothing
// happens while the window is fullscreen.
#include "ui/main/window/window_drag_handle.h"

#include <array>

namespace nrv::ui {

inline constexpr int kResizeBorderWidth = 4;

class ResizeGrip : public WindowDragHandle {
  Q_OBJECT

 public:
  ResizeGrip(Qt::Edges edges, WindowOperations& window, QWidget* parent);
  Qt::Edges edges() const { return edges_; }

 protected:
  void beginDrag(QPoint globalPointer) override;
  void doubleClicked() override;

 private:
  Qt::Edges edges_;
};

// The eight grips of one window, placed over the margin that the content leaves for them.
class ResizeBorder {
 public:
  ResizeBorder(WindowOperations& window, QWidget* host);

  // Lays the grips along the edges of `bounds` (the host's rectangle).
  void place(const QRect& bounds);
  void setShown(bool shown);
  bool isShown() const { return shown_; }
  ResizeGrip* grip(Qt::Edges edges) const;

 private:
  std::array<ResizeGrip*, 8> grips_{};
  bool shown_ = true;
};

}  // namespace nrv::ui
