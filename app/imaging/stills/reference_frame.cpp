#include "imaging/stills/reference_frame.h"

#include <functional>
#include <string_view>

namespace nrv::imaging {
namespace {

bool sameBytes(const FrameBytes& a, const FrameBytes& b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return *a == *b;
}

std::size_t bytesHash(const FrameBytes& bytes) {
  if (!bytes) return 0;
  const std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return std::hash<std::string_view>{}(view);
}

std::size_t combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

bool operator==(const ReferenceFrame& a, const ReferenceFrame& b) {
  return a.width == b.width && a.height == b.height && a.pixelFormat == b.pixelFormat &&
         a.takenAt == b.takenAt && sameBytes(a.bytes, b.bytes) &&
         sameBytes(a.thumbnail, b.thumbnail);
}

std::size_t hashOf(const ReferenceFrame& frame) {
  std::size_t seed = std::hash<int>{}(frame.width);
  seed = combine(seed, std::hash<int>{}(frame.height));
  seed = combine(seed, std::hash<int>{}(static_cast<int>(frame.pixelFormat)));
  seed = combine(seed, std::hash<std::int64_t>{}(frame.takenAt.time_since_epoch().count()));
  seed = combine(seed, bytesHash(frame.bytes));
  return combine(seed, bytesHash(frame.thumbnail));
}

}  // namespace nrv::imaging
