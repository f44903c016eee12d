#pragma once
// The title area of the title bar: the title and the status text in a row that scrolls
// horizontally when it does not fit. Outside fullscreen it is the handle that moves the window;
// a double click maximizes the window, or unmaximizes a maximized one.
#include "ui/controls/text_runs_label.h"

#include <QWidget>

class QScrollArea;

namespace nrv::ui {

class WindowOperations;

class TitleArea : public QWidget {
  Q_OBJECT

 public:
  TitleArea(WindowOperations& window, QWidget* parent = nullptr);

  TextRunsLabel* title() const { return title_; }
  TextRunsLabel* status() const { return status_; }
  void setMovesWindow(bool movesWindow);
  bool movesWindow() const { return movesWindow_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  WindowOperations& window_;
  QScrollArea* scroll_;
  TextRunsLabel* title_;
  TextRunsLabel* status_;
  bool movesWindow_ = true;
};

}  // namespace nrv::ui
