#pragma once
// The mask editor over the picture while the mask is on: the area outside the rectangle shaded,
// the rectangle with a white border (drag it to move it) and two round handles on its top-left
// and bottom-right corners (drag them to resize it). It lays out in the view's frame pixels,
// scaled to the widget, which the picture canvas places over the picture. Every drag step is
// reported; the owner stores the rectangle and sends it on, and feeds it back through setRect.
#include "ui/main/overlays/mask_drag.h"

#include "core/state/geometry.h"

#include <QPointF>
#include <QSizeF>
#include <QWidget>

namespace nrv::ui {

inline constexpr double kMaskHandleSize = 30.0;
inline constexpr double kMaskBorderWidth = 2.0;

class MaskOverlay : public QWidget {
  Q_OBJECT

 public:
  explicit MaskOverlay(QWidget* parent = nullptr);

  // The view the rectangle lives in, in frame pixels (the picture's size).
  void setViewSize(QSizeF viewSize);
  void setRect(const core::RectF& rect);
  const core::RectF& rect() const { return rect_; }
  QSizeF viewSize() const { return viewSize_; }

  // What a point of the widget falls on, handles first.
  MaskGrip gripAt(QPointF widgetPoint) const;
  // A point of the view (frame pixels) in widget coordinates.
  QPointF toWidget(QPointF viewPoint) const;

 signals:
  void rectDragged(core::RectF rect);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double scale() const;
  void showCursorFor(MaskGrip grip);

  QSizeF viewSize_{1920.0, 1080.0};
  core::RectF rect_;
  MaskGrip dragging_ = MaskGrip::none;
  QPointF lastPointer_;
};

}  // namespace nrv::ui
