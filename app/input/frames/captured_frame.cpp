/*
 * Turns a worker's raw answer into a shareable still, after checking that its size is positive,
 * its layout known and its bytes sufficient.
 */
#include "input/frames/captured_frame.h"

#include "imaging/renderer/frame_layout.h"

namespace nrv::input {

std::optional<CapturedFrame> capturedFrameFromRaw(RawFrame raw,
                                                  std::chrono::system_clock::time_point takenAt) {
  // This must precede the unsigned casts, where a width of -1 would become 4294967295.
  if (raw.width <= 0 || raw.height <= 0) return std::nullopt;
  const std::optional<std::uint64_t> needed =
      imaging::frameSizeForPixelFormat(raw.pixelFormat, static_cast<std::uint32_t>(raw.width),
                                       static_cast<std::uint32_t>(raw.height));
  if (!needed || raw.bytes.size() < *needed) return std::nullopt;
  // The byte vector is moved, not copied, into shared read-only storage; surplus bytes stay in it.
  return CapturedFrame{raw.width,
                       raw.height,
                       raw.pixelFormat,
                       takenAt,
                       std::make_shared<const std::vector<std::uint8_t>>(std::move(raw.bytes)),
                       nullptr};
}

}  // namespace nrv::input
