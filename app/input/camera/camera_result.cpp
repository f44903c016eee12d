#include "input/camera/camera_result.h"

#include <array>
#include "input/native/native_log_entry.h"
#include <string_view>

namespace nrv::input {
namespace {

struct ResultName {
  nrv_cam_result_e result;
  std::string_view name;
};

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

nrv_cam_result_e parseCameraResult(std::int64_t code) {
  for (const ResultName& entry : kResultNames) {
    if (static_cast<std::int64_t>(entry.result) == code) return entry.result;
  }
  throw unknownValueError("nrv_cam_result_e", code);
}

std::string toString(nrv_cam_result_e result) {
  for (const ResultName& entry : kResultNames) {
    if (entry.result == result) return "nrv_cam_result_e." + std::string(entry.name);
  }
  return "nrv_cam_result_e." + std::to_string(static_cast<std::int32_t>(result));
}

}  // namespace nrv::input
