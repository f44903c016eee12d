#pragma once
// The common frame of the side panels and pop-ups: a dark rounded surface around the content.
// Escape, pressed anywhere inside the frame, runs the frame's escape action (its owner closes the
// panel with it).
#include "ui/controls/closable_panel.h"

#include <functional>

namespace nrv::ui {

class SidePanelFrame : public ClosablePanel {
  Q_OBJECT

 public:
  // Takes ownership of `content`.
  explicit SidePanelFrame(QWidget* content, QWidget* parent = nullptr);

  void setEscapeAction(std::function<void()> action) { setCloseAction(std::move(action)); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace nrv::ui
