/*
 * Allocates the zeroed frame buffer first, then fills the record with its address, its capacity
 * and the frame's size and format.
 */
#include "input/camera/camera_capture_target.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace nrv::input {
namespace {

imaging::NativeBuffer allocateFrame(std::uint64_t frameBytes) {
  // Where std::size_t has 32 bits, 5000000000 would be cut to 705032704 by the cast below and
  // yield too small a buffer.
  if (frameBytes > std::numeric_limits<std::size_t>::max()) {
    throw std::invalid_argument("Could not allocate " + std::to_string(frameBytes) + " bytes.");
  }
  return imaging::NativeBuffer::allocateZeroed(static_cast<std::size_t>(frameBytes));
}

}  // namespace

CameraCaptureTarget::CameraCaptureTarget(const MediaType& mediaType, std::uint64_t frameBytes)
    : buffer_(allocateFrame(frameBytes)) {
  record_.width = mediaType.width;
  record_.height = mediaType.height;
  record_.format = static_cast<std::uint32_t>(mediaType.format);
  record_.capacityBytes = buffer_.sizeBytes();
  record_.data = buffer_.data();
}

}  // namespace nrv::input
