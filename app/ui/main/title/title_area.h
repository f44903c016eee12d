#pragma once
// The title area of the title bar: the title and the status text in a row that scrolls
// horizontally when it does not fit. Outside fullscreen it is the handle that moves the window;
// a double click maximizes the window, or unmaximizes a maximized one.
#include "ui/controls/text_runs_label.h"
#include "ui/main/window/window_drag_handle.h"

class QHBoxLayout;

namespace nrv::ui {

class TransparentScrollArea;

class TitleArea : public WindowDragHandle {
  Q_OBJECT

 public:
  TitleArea(WindowOperations& window, QWidget* parent = nullptr);

  TextRunsLabel* title() const { return title_; }
  TextRunsLabel* status() const { return status_; }
  // Places `widget` after the status text (the row takes ownership).
  void addAfterStatus(QWidget* widget);
  void setMovesWindow(bool movesWindow);
  bool movesWindow() const { return movesWindow_; }

 protected:
  bool isActive() const override { return movesWindow_; }
  void beginDrag(QPoint globalPointer) override;
  void doubleClicked() override;

 private:
  TransparentScrollArea* scroll_;
  TextRunsLabel* title_;
  TextRunsLabel* status_;
  QHBoxLayout* row_ = nullptr;
  bool movesWindow_ = true;
};

}  // namespace nrv::ui
