// Plain value types for sizes and positions with exact equality (QPointF and QSizeF
// compare fuzzily, which a record's equality must not).
#pragma once

#include <string>

namespace nrv::core {

struct SizeF {
  double width = 0.0;
  double height = 0.0;

  bool operator==(const SizeF&) const = default;
};

struct PointF {
  double x = 0.0;
  double y = 0.0;

  bool operator==(const PointF&) const = default;
};

// Edges in frame pixels.
struct RectF {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;

  bool operator==(const RectF&) const = default;
};

std::string toText(const SizeF& size);    // "Size(1920.0, 1080.0)"
std::string toText(const PointF& point);  // "Offset(0.25, 0.5)"
std::string toText(const RectF& rect);    // "Rect.fromLTRB(0.0, 0.0, 10.0, 10.0)"

}  // namespace nrv::core
