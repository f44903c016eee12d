#pragma once
// The buffer the camera library copies each frame into, and the record that tells it where
// that buffer is and how large. The capture worker owns both for the whole capture: the
// library writes into the buffer only while the worker waits for a frame and never once the
// capture has stopped, so a target must outlive the capture it was started with.

#include <cstdint>
#include <span>

#include "imaging/renderer/native_buffer.h"
#include "input/camera/camera_device.h"
#include "input/camera/camera_wire_records.h"

namespace nrv::input {

class CameraCaptureTarget {
 public:
  // A zeroed buffer of frameBytes for frames of the media type. Throws std::invalid_argument
  // "Could not allocate <n> bytes." when there is no memory for it.
  CameraCaptureTarget(const MediaType& mediaType, std::uint64_t frameBytes);
  // The library keeps the record's address: a target never moves.
  CameraCaptureTarget(const CameraCaptureTarget&) = delete;
  CameraCaptureTarget& operator=(const CameraCaptureTarget&) = delete;

  camera_wire::VideoStream* record() { return &record_; }
  // The last frame copied in; stable between two waits for a frame.
  std::span<const std::uint8_t> frame() const { return buffer_.bytes(); }

 private:
  imaging::NativeBuffer buffer_;
  camera_wire::VideoStream record_{};
};

}  // namespace nrv::input
