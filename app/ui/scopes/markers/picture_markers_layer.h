#pragma once
// The colour-picker layer over the picture: it paints the markers and reports the pointer's
// position over the picture and the keys pressed in the window. It never takes the keyboard
// focus: the number keys and Backspace are read from the window's key events as they arrive
// (while no text field has the focus), so moving the mouse over the picture leaves the focus
// where it is.
#include "core/state/color_picker_data.h"

#include <QPointer>
#include <QWidget>

class QWindow;

namespace nrv::ui {

class PictureMarkersLayer : public QWidget {
  Q_OBJECT

 public:
  explicit PictureMarkersLayer(QWidget* parent = nullptr);

  void setData(const core::ColorPickerData& data);
  const core::ColorPickerData& data() const { return data_; }

 signals:
  // The pointer over the picture, relative to it (0 to 1 each way).
  void pointerMoved(core::PointF relative);
  void keyPressed(int key, const QString& text);
  void keyReleased();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchWindow();

  core::ColorPickerData data_;
  QPointer<QWindow> watchedWindow_;
};

}  // namespace nrv::ui
