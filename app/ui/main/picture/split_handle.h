#pragma once
// The handle on the split line of the reference overlay: a dark rounded square with a double
// arrow. Dragging it moves the split by the pointer's movement over the picture's extent along
// the split's axis, kept within 0..1.
#include "core/settings/settings_enums.h"

#include <QWidget>

namespace nrv::ui {

class SplitHandle : public QWidget {
  Q_OBJECT

 public:
  explicit SplitHandle(QWidget* parent = nullptr);

  // `mode` is splitVertical or splitHorizontal; `pictureExtent_px` the picture's width (vertical
  // split) or height on screen.
  void configure(core::OverlayMode mode, double splitPosition, double pictureExtent_px);
  core::OverlayMode mode() const { return mode_; }

 signals:
  void splitPositionChanged(double splitPosition);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  core::OverlayMode mode_ = core::OverlayMode::splitVertical;
  double splitPosition_ = 0.5;
  double extent_px_ = 0.0;
  bool dragging_ = false;
  QPointF lastPointer_;
};

}  // namespace nrv::ui
