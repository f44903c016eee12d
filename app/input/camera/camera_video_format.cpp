/*
 * Maps the camera library's numeric video formats to an enum and to two kinds of name. One table,
 * indexed by code, supplies the names and also sets the range that parsing accepts, so its order
 * and length must match the enum in the header.
 */
#include "input/camera/camera_video_format.h"

#include <array>
#include "native/native_log_entry.h"

namespace nrv::input {
namespace {

// The tag completes the enumerator's name after "vf_"; the display name is the one for users. They
// differ in a few rows, such as H264ES and "H264_ES".
struct FormatNames {
  std::string_view tag;
  std::string_view displayName;
};

// Indexed by code.
constexpr std::array<FormatNames, 68> kFormatNames{{
    {"RGB8", "RGB8"},
    {"RGB24", "RGB24"},
    {"RGB32", "RGB32"},
    {"RGB555", "RGB555"},
    {"RGB565", "RGB565"},
    {"ARGB32", "ARGB32"},
    {"A2R10G10B10", "A2R10G10B10"},
    {"A16B16G16R16F", "A16B16G16R16F"},
    {"AI44", "AI44"},
    {"AYUV", "AYUV"},
    {"I420", "I420"},
    {"IYUV", "IYUV"},
    {"NV11", "NV11"},
    {"NV12", "NV12"},
    {"NV21", "NV21"},
    {"UYVY", "UYVY"},
    {"Y41P", "Y41P"},
    {"Y41T", "Y41T"},
    {"Y42T", "Y42T"},
    {"YUY2", "YUY2"},
    {"YVU9", "YVU9"},
    {"YV12", "YV12"},
    {"YVYU", "YVYU"},
    {"P010", "P010"},
    {"P016", "P016"},
    {"P210", "P210"},
    {"P216", "P216"},
    {"v210", "v210"},
    {"v216", "v216"},
    {"v40", "v40"},
    {"Y210", "Y210"},
    {"Y216", "Y216"},
    {"Y40", "Y40"},
    {"Y416", "Y416"},
    {"L8", "L8"},
    {"L16", "L16"},
    {"D16", "D16"},
    {"dv25", "dv25"},
    {"dv50", "dv50"},
    {"dvc", "dvc"},
    {"dvh1", "dvh1"},
    {"dvhd", "dvhd"},
    {"dvsd", "dvsd"},
    {"dvsl", "dvsl"},
    {"H263", "H263"},
    {"H264", "H264"},
    {"H265", "H265"},
    {"H264ES", "H264_ES"},
    {"HEVC", "HEVC"},
    {"HEVS", "HEVS"},
    {"M4S2", "M4S2"},
    {"MJPG", "MJPG"},
    {"MP43", "MP43"},
    {"MP4S", "MP4S"},
    {"MP4V", "MP4V"},
    {"MPEG2", "MPEG2"},
    {"VP80", "VP80"},
    {"VP90", "VP90"},
    {"MPG1", "MPG1"},
    {"MSS1", "MSS1"},
    {"MSS2", "MSS2"},
    {"WMV1", "WMV1"},
    {"WMV2", "WMV2"},
    {"WMV3", "WMV3"},
    {"WVC1", "WVC1"},
    {"O420", "420O"},
    {"AV1", "AV01"},
    {"unknown", "Unknown"},
}};

// An enum value past the table falls back to the last row: code 70 gives row 67, "Unknown". The
// clamp keeps at() from throwing.
const FormatNames& namesOf(nrv_cam_video_format_e format) {
  const auto code = static_cast<std::size_t>(format);
  return kFormatNames.at(code < kFormatNames.size() ? code : kFormatNames.size() - 1);
}

}  // namespace

nrv_cam_video_format_e parseCameraVideoFormat(std::int64_t code) {
  // The range is checked on the signed 64-bit value, before the cast narrows it to 32 bits;
  // 4294967296 would otherwise turn into 0 and pass as RGB8. Code 67 is accepted as vf_unknown,
  // while 68 and -1 throw.
  if (code < 0 || code >= static_cast<std::int64_t>(kFormatNames.size())) {
    throw native::unknownValueError("nrv_cam_video_format_e", code);
  }
  return static_cast<nrv_cam_video_format_e>(code);
}

std::string_view videoFormatName(nrv_cam_video_format_e format) {
  return namesOf(format).displayName;
}

std::string toString(nrv_cam_video_format_e format) {
  return "nrv_cam_video_format_e.vf_" + std::string(namesOf(format).tag);
}

}  // namespace nrv::input
