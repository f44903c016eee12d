#include "input/frames/captured_frame.h"

#include <functional>
#include <string_view>

#include "imaging/renderer/frame_layout.h"

namespace nrv::input {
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

bool operator==(const CapturedFrame& a, const CapturedFrame& b) {
  return a.width == b.width && a.height == b.height && a.pixelFormat == b.pixelFormat && a.takenAt == b.takenAt &&
         sameBytes(a.bytes, b.bytes) && sameBytes(a.thumbnail, b.thumbnail);
}

std::size_t hashOf(const CapturedFrame& frame) {
  std::size_t seed = std::hash<int>{}(frame.width);
  seed = combine(seed, std::hash<int>{}(frame.height));
  seed = combine(seed, std::hash<int>{}(static_cast<int>(frame.pixelFormat)));
  seed = combine(seed, std::hash<std::int64_t>{}(frame.takenAt.time_since_epoch().count()));
  seed = combine(seed, bytesHash(frame.bytes));
  return combine(seed, bytesHash(frame.thumbnail));
}

std::optional<CapturedFrame> capturedFrameFromRaw(RawFrame raw, std::chrono::system_clock::time_point takenAt) {
  if (raw.width <= 0 || raw.height <= 0) return std::nullopt;
  const std::optional<std::uint64_t> needed = imaging::frameSizeForPixelFormat(
      raw.pixelFormat, static_cast<std::uint32_t>(raw.width), static_cast<std::uint32_t>(raw.height));
  if (!needed || raw.bytes.size() < *needed) return std::nullopt;
  return CapturedFrame{raw.width, raw.height, raw.pixelFormat, takenAt,
                       std::make_shared<const std::vector<std::uint8_t>>(std::move(raw.bytes)), nullptr};
}

}  // namespace nrv::input
