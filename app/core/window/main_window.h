// The application's one top-level window: frameless, with a transparent background that the
// user interface paints over. Closing it only asks (closeRequested) while closing is
// prevented, so that shutdown runs before the window goes.
#pragma once

#include <QWidget>

namespace nrv::core {

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  void setClosePrevented(bool prevented) { close_prevented_ = prevented; }
  bool isClosePrevented() const { return close_prevented_; }
  bool hasShownFirstFrame() const { return first_frame_shown_; }

  // The root view of the user interface; the window owns it and lays it over its whole area.
  void setBody(QWidget* body);
  QWidget* body() const { return body_; }

 signals:
  void closeRequested();
  // Once, after the window has painted for the first time.
  void firstFrameShown();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool close_prevented_ = false;
  bool first_frame_shown_ = false;
  QWidget* body_ = nullptr;
};

}  // namespace nrv::core
