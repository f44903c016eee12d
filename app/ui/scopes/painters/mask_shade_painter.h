#pragma once
// Shades everything outside the mask rectangle in translucent red, so the user sees which part
// of the picture the scopes look at.
#include "core/state/geometry.h"

#include <QSizeF>

class QPainter;

namespace nrv::ui {

class MaskShadePainter {
 public:
  // The rectangle's edges in the canvas's logical pixels.
  explicit MaskShadePainter(core::RectF mask) : mask_(mask) {}

  void paint(QPainter& painter, QSizeF canvas) const;

 private:
  core::RectF mask_;
};

}  // namespace nrv::ui
