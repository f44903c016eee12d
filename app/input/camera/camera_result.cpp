/*
 * Checks raw library codes against one table and gives two texts for a result: a readable phrase,
 * used in error lines, and the qualified enumerator name. The phrase falls back to the name where
 * it has none of its own, and the name falls back to the bare number.
 */
#include "input/camera/camera_result.h"

#include <array>
#include <string_view>

#include "native/native_log_entry.h"

namespace nrv::input {
namespace {

struct ResultName {
  nrv_cam_result_e result;
  std::string_view name;
};

// Parsing and naming both search this table, so an enumerator added without a row here would be
// rejected by the parser.
constexpr std::array<ResultName, 11> kResultNames{{
    {nrv_cam_result_e::cr_frame_ready, "cr_frame_ready"},
    {nrv_cam_result_e::cr_ok, "cr_ok"},
    {nrv_cam_result_e::cr_error, "cr_error"},
    {nrv_cam_result_e::cr_not_initialized, "cr_not_initialized"},
    {nrv_cam_result_e::cr_invalid_device_index, "cr_invalid_device_index"},
    {nrv_cam_result_e::cr_invalid_stream_index, "cr_invalid_stream_index"},
    {nrv_cam_result_e::cr_invalid_media_type, "cr_invalid_media_type"},
    {nrv_cam_result_e::cr_capture_not_running, "cr_capture_not_running"},
    {nrv_cam_result_e::cr_capture_already_started, "cr_capture_already_started"},
    {nrv_cam_result_e::cr_frame_timeout, "cr_frame_timeout"},
    {nrv_cam_result_e::cr_no_enumeration_during_capture, "cr_no_enumeration_during_capture"},
}};

}  // namespace

std::string cameraResultText(nrv_cam_result_e result) {
  using R = nrv_cam_result_e;
  switch (result) {
    case R::cr_ok:
      return "OK";
    case R::cr_capture_already_started:
      return "Capture already started";
    case R::cr_capture_not_running:
      return "Capture not running";
    case R::cr_invalid_device_index:
      return "Invalid device index";
    case R::cr_invalid_stream_index:
      return "Invalid stream index";
    case R::cr_invalid_media_type:
      return "Invalid media type index";
    case R::cr_error:
      return "Error";
    case R::cr_frame_ready:
      return "Frame ready";
    case R::cr_frame_timeout:
      return "Frame timeout";
    case R::cr_not_initialized:
      return "Library Not initialized";
    case R::cr_no_enumeration_during_capture:
      // Has no phrase of its own, so the text becomes
      // "nrv_cam_result_e.cr_no_enumeration_during_capture".
      break;
  }
  return toString(result);
}

nrv_cam_result_e parseCameraResult(std::int64_t code) {
  for (const ResultName& entry : kResultNames) {
    // Compared as 64-bit values, so 4294967296 is refused instead of being narrowed to 0 and taken
    // for cr_ok.
    if (static_cast<std::int64_t>(entry.result) == code) return entry.result;
  }
  throw native::unknownValueError("nrv_cam_result_e", code);
}

std::string toString(nrv_cam_result_e result) {
  for (const ResultName& entry : kResultNames) {
    if (entry.result == result) return "nrv_cam_result_e." + std::string(entry.name);
  }
  // Reached only by a value outside the table, such as one made by a cast: 42 gives
  // "nrv_cam_result_e.42".
  return "nrv_cam_result_e." + std::to_string(static_cast<std::int32_t>(result));
}

}  // namespace nrv::input
