#pragma once
// Result codes of the camera library as the application names them.

#include <cstdint>
#include <string>

namespace nrv::input {

enum class nrv_cam_result_e : std::int32_t {
  cr_frame_ready = -1,
  cr_ok = 0,
  cr_error = 1,
  cr_not_initialized = 2,
  cr_invalid_device_index = 3,
  cr_invalid_stream_index = 4,
  cr_invalid_media_type = 5,
  cr_capture_not_running = 6,
  cr_capture_already_started = 7,
  cr_frame_timeout = 8,
  cr_no_enumeration_during_capture = 9,
};

// Strict: a code the enumeration does not list throws the argument error
// "Unknown value for nrv_cam_result_e: <code>".
nrv_cam_result_e parseCameraResult(std::int64_t code);

// "nrv_cam_result_e.cr_ok" and so on.
std::string toString(nrv_cam_result_e result);

}  // namespace nrv::input
