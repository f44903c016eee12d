#pragma once
// How a drag moves or resizes the mask rectangle inside the view (frame pixels): the rectangle
// moves whole within the view; a corner handle resizes it, never to a negative size and never
// past the view's edges.
#include "core/state/geometry.h"

namespace nrv::ui {

enum class MaskGrip {
  none,
  body,         // moves the rectangle, keeping its size
  topLeft,      // moves the top-left corner; the bottom-right one stays where the limits allow
  bottomRight,  // resizes from the top-left corner
};

// One drag step of `delta` (frame pixels) on `grip`, in a view of `view`.
core::RectF dragMask(const core::RectF& rect, MaskGrip grip, core::PointF delta, core::SizeF view);

}  // namespace nrv::ui
