/*
 * Writes sizes, points and rectangles as one-line text, passing each number through formatDouble
 * so that whole values keep a decimal part, as in 1920.0.
 */
#include "core/state/geometry.h"

#include "core/settings/record_text.h"

namespace nrv::core {

std::string toText(const SizeF& size) {
  return "Size(" + formatDouble(size.width) + ", " + formatDouble(size.height) + ")";
}

std::string toText(const PointF& point) {
  return "Offset(" + formatDouble(point.x) + ", " + formatDouble(point.y) + ")";
}

std::string toText(const RectF& rect) {
  return "Rect.fromLTRB(" + formatDouble(rect.left) + ", " + formatDouble(rect.top) + ", " +
         formatDouble(rect.right) + ", " + formatDouble(rect.bottom) + ")";
}

}  // namespace nrv::core
