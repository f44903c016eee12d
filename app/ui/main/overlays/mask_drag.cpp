#include "ui/main/overlays/mask_drag.h"

#include <algorithm>

namespace nrv::ui {

namespace {

// Keeps value within 0..upper; an upper limit of 0 or less is taken as 0.01, so a rectangle as
// large as the view (or larger) can still be held.
double limited(double value, double upper) {
  return std::clamp(value, 0.0, upper > 0.0 ? upper : 0.01);
}

}  // namespace

core::RectF dragMask(const core::RectF& rect, MaskGrip grip, core::PointF delta, core::SizeF view) {
  const double width = rect.right - rect.left;
  const double height = rect.bottom - rect.top;
  switch (grip) {
    case MaskGrip::body: {
      const double left = limited(rect.left + delta.x, view.width - width);
      const double top = limited(rect.top + delta.y, view.height - height);
      return {left, top, left + width, top + height};
    }
    case MaskGrip::bottomRight: {
      const double newWidth = limited(width + delta.x, view.width - rect.left);
      const double newHeight = limited(height + delta.y, view.height - rect.top);
      return {rect.left, rect.top, rect.left + newWidth, rect.top + newHeight};
    }
    case MaskGrip::topLeft: {
      const double left = limited(rect.left + delta.x, view.width);
      const double top = limited(rect.top + delta.y, view.height);
      // The size changes by the distance the corner really moved.
      const double newWidth = limited(width - (left - rect.left), view.width - left);
      const double newHeight = limited(height - (top - rect.top), view.height - top);
      return {left, top, left + newWidth, top + newHeight};
    }
    case MaskGrip::none:
      break;
  }
  return rect;
}

}  // namespace nrv::ui
