#include "video_format_table.h"

#include <array>

namespace nrv::native {
namespace {

struct FormatSubtype {
  nrv_cam_video_format_e format;
  GUID subtype;
};

// Numbers are the framework's numbered RGB and depth formats; the rest are four-character
// codes, except H264ES and MPEG2, which have identifiers of their own.
constexpr std::array<FormatSubtype, 67> kFormatSubtypes{{
    {vf_RGB8, mfBaseSubtype(41)},
    {vf_RGB24, mfBaseSubtype(20)},
    {vf_RGB32, mfBaseSubtype(22)},
    {vf_RGB555, mfBaseSubtype(24)},
    {vf_RGB565, mfBaseSubtype(23)},
    {vf_ARGB32, mfBaseSubtype(21)},
    {vf_A2R10G10B10, mfBaseSubtype(31)},
    {vf_A16B16G16R16F, mfBaseSubtype(113)},
    {vf_AI44, mfBaseSubtype(mfFourCc("AI44"))},
    {vf_AYUV, mfBaseSubtype(mfFourCc("AYUV"))},
    {vf_I420, mfBaseSubtype(mfFourCc("I420"))},
    {vf_IYUV, mfBaseSubtype(mfFourCc("IYUV"))},
    {vf_NV11, mfBaseSubtype(mfFourCc("NV11"))},
    {vf_NV12, mfBaseSubtype(mfFourCc("NV12"))},
    {vf_NV21, mfBaseSubtype(mfFourCc("NV21"))},
    {vf_UYVY, mfBaseSubtype(mfFourCc("UYVY"))},
    {vf_Y41P, mfBaseSubtype(mfFourCc("Y41P"))},
    {vf_Y41T, mfBaseSubtype(mfFourCc("Y41T"))},
    {vf_Y42T, mfBaseSubtype(mfFourCc("Y42T"))},
    {vf_YUY2, mfBaseSubtype(mfFourCc("YUY2"))},
    {vf_YVU9, mfBaseSubtype(mfFourCc("YVU9"))},
    {vf_YV12, mfBaseSubtype(mfFourCc("YV12"))},
    {vf_YVYU, mfBaseSubtype(mfFourCc("YVYU"))},
    {vf_P010, mfBaseSubtype(mfFourCc("P010"))},
    {vf_P016, mfBaseSubtype(mfFourCc("P016"))},
    {vf_P210, mfBaseSubtype(mfFourCc("P210"))},
    {vf_P216, mfBaseSubtype(mfFourCc("P216"))},
    {vf_v210, mfBaseSubtype(mfFourCc("v210"))},
    {vf_v216, mfBaseSubtype(mfFourCc("v216"))},
    {vf_v40, mfBaseSubtype(mfFourCc("v410"))},
    {vf_Y210, mfBaseSubtype(mfFourCc("Y210"))},
    {vf_Y216, mfBaseSubtype(mfFourCc("Y216"))},
    {vf_Y40, mfBaseSubtype(mfFourCc("Y410"))},
    {vf_Y416, mfBaseSubtype(mfFourCc("Y416"))},
    {vf_L8, mfBaseSubtype(50)},
    {vf_L16, mfBaseSubtype(81)},
    {vf_D16, mfBaseSubtype(80)},
    {vf_dv25, mfBaseSubtype(mfFourCc("dv25"))},
    {vf_dv50, mfBaseSubtype(mfFourCc("dv50"))},
    {vf_dvc, mfBaseSubtype(mfFourCc("dvc "))},
    {vf_dvh1, mfBaseSubtype(mfFourCc("dvh1"))},
    {vf_dvhd, mfBaseSubtype(mfFourCc("dvhd"))},
    {vf_dvsd, mfBaseSubtype(mfFourCc("dvsd"))},
    {vf_dvsl, mfBaseSubtype(mfFourCc("dvsl"))},
    {vf_H263, mfBaseSubtype(mfFourCc("H263"))},
    {vf_H264, mfBaseSubtype(mfFourCc("H264"))},
    {vf_H265, mfBaseSubtype(mfFourCc("H265"))},
    {vf_H264ES, GUID{0x3F40F4F0, 0x5622, 0x4FF8, {0xB6, 0xD8, 0xA1, 0x7A, 0x58, 0x4B, 0xEE, 0x5E}}},
    {vf_HEVC, mfBaseSubtype(mfFourCc("HEVC"))},
    {vf_HEVS, mfBaseSubtype(mfFourCc("HEVS"))},
    {vf_M4S2, mfBaseSubtype(mfFourCc("M4S2"))},
    {vf_MJPG, mfBaseSubtype(mfFourCc("MJPG"))},
    {vf_MP43, mfBaseSubtype(mfFourCc("MP43"))},
    {vf_MP4S, mfBaseSubtype(mfFourCc("MP4S"))},
    {vf_MP4V, mfBaseSubtype(mfFourCc("MP4V"))},
    {vf_MPEG2, GUID{0xE06D8026, 0xDB46, 0x11CF, {0xB4, 0xD1, 0x00, 0x80, 0x5F, 0x6C, 0xBB, 0xEA}}},
    {vf_VP80, mfBaseSubtype(mfFourCc("VP80"))},
    {vf_VP90, mfBaseSubtype(mfFourCc("VP90"))},
    {vf_MPG1, mfBaseSubtype(mfFourCc("MPG1"))},
    {vf_MSS1, mfBaseSubtype(mfFourCc("MSS1"))},
    {vf_MSS2, mfBaseSubtype(mfFourCc("MSS2"))},
    {vf_WMV1, mfBaseSubtype(mfFourCc("WMV1"))},
    {vf_WMV2, mfBaseSubtype(mfFourCc("WMV2"))},
    {vf_WMV3, mfBaseSubtype(mfFourCc("WMV3"))},
    {vf_WVC1, mfBaseSubtype(mfFourCc("WVC1"))},
    {vf_O420, mfBaseSubtype(mfFourCc("420O"))},
    {vf_AV1, mfBaseSubtype(mfFourCc("AV01"))},
}};

}  // namespace

std::optional<nrv_cam_video_format_e> videoFormatForSubtype(const GUID& subtype) {
  for (const FormatSubtype& entry : kFormatSubtypes) {
    if (entry.subtype == subtype) return entry.format;
  }
  return std::nullopt;
}

}  // namespace nrv::native
