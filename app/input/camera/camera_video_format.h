#pragma once
// Video formats of camera media types: the library's codes 0 to 67, their member names and
// the names shown to the user.

#include <cstdint>
#include <string>
#include <string_view>

namespace nrv::input {

enum class nrv_cam_video_format_e : std::uint32_t {
  vf_RGB8 = 0,
  vf_RGB24 = 1,
  vf_RGB32 = 2,
  vf_RGB555 = 3,
  vf_RGB565 = 4,
  vf_ARGB32 = 5,
  vf_A2R10G10B10 = 6,
  vf_A16B16G16R16F = 7,
  vf_AI44 = 8,
  vf_AYUV = 9,
  vf_I420 = 10,
  vf_IYUV = 11,
  vf_NV11 = 12,
  vf_NV12 = 13,
  vf_NV21 = 14,
  vf_UYVY = 15,
  vf_Y41P = 16,
  vf_Y41T = 17,
  vf_Y42T = 18,
  vf_YUY2 = 19,
  vf_YVU9 = 20,
  vf_YV12 = 21,
  vf_YVYU = 22,
  vf_P010 = 23,
  vf_P016 = 24,
  vf_P210 = 25,
  vf_P216 = 26,
  vf_v210 = 27,
  vf_v216 = 28,
  vf_v40 = 29,
  vf_Y210 = 30,
  vf_Y216 = 31,
  vf_Y40 = 32,
  vf_Y416 = 33,
  vf_L8 = 34,
  vf_L16 = 35,
  vf_D16 = 36,
  vf_dv25 = 37,
  vf_dv50 = 38,
  vf_dvc = 39,
  vf_dvh1 = 40,
  vf_dvhd = 41,
  vf_dvsd = 42,
  vf_dvsl = 43,
  vf_H263 = 44,
  vf_H264 = 45,
  vf_H265 = 46,
  vf_H264ES = 47,
  vf_HEVC = 48,
  vf_HEVS = 49,
  vf_M4S2 = 50,
  vf_MJPG = 51,
  vf_MP43 = 52,
  vf_MP4S = 53,
  vf_MP4V = 54,
  vf_MPEG2 = 55,
  vf_VP80 = 56,
  vf_VP90 = 57,
  vf_MPG1 = 58,
  vf_MSS1 = 59,
  vf_MSS2 = 60,
  vf_WMV1 = 61,
  vf_WMV2 = 62,
  vf_WMV3 = 63,
  vf_WVC1 = 64,
  vf_O420 = 65,
  vf_AV1 = 66,
  vf_unknown = 67,
};

// Strict: a code outside 0..67 throws the argument error
// "Unknown value for nrv_cam_video_format_e: <code>".
nrv_cam_video_format_e parseCameraVideoFormat(std::int64_t code);

// The display name: the member's tag ("NV12"), except "H264_ES", "420O", "AV01" and "Unknown".
std::string_view videoFormatName(nrv_cam_video_format_e format);

// "nrv_cam_video_format_e.vf_NV12" and so on.
std::string toString(nrv_cam_video_format_e format);

}  // namespace nrv::input
