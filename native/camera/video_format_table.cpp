/*
 * Translates a media framework subtype identifier into the camera library's own format code. The
 * pairs sit in a table built at compile time and private to this file, and the single lookup
 * function walks it from the top. Nothing is modified at run time, so the lookup needs no setup
 * and can run on several threads at once. A subtype without a row yields an empty optional, which
 * callers have to handle.
 */
#include "video_format_table.h"

#include <array>

namespace nrv::native {
namespace {

// One row of the table. The format name does not always spell the code it is paired with: vf_v40
// goes with "v410", vf_Y40 with "Y410", vf_O420 with "420O" and vf_AV1 with "AV01". The array size
// must match the number of rows: an extra row fails to compile, but a missing one leaves a zeroed
// entry at the end that an all-zero subtype would match.
struct FormatSubtype {
  nrv_cam_video_format_e format;
  mf::Guid subtype;
};

// Numbers are the framework's numbered RGB and depth formats; the rest are four-character
// codes, except H264ES and MPEG2, which have identifiers of their own.
constexpr std::array<FormatSubtype, 67> kFormatSubtypes{{
    {vf_RGB8, mf::mfBaseSubtype(41)},
    {vf_RGB24, mf::mfBaseSubtype(20)},
    {vf_RGB32, mf::mfBaseSubtype(22)},
    {vf_RGB555, mf::mfBaseSubtype(24)},
    {vf_RGB565, mf::mfBaseSubtype(23)},
    {vf_ARGB32, mf::mfBaseSubtype(21)},
    {vf_A2R10G10B10, mf::mfBaseSubtype(31)},
    {vf_A16B16G16R16F, mf::mfBaseSubtype(113)},
    {vf_AI44, mf::mfBaseSubtype(mf::mfFourCc("AI44"))},
    {vf_AYUV, mf::mfBaseSubtype(mf::mfFourCc("AYUV"))},
    {vf_I420, mf::mfBaseSubtype(mf::mfFourCc("I420"))},
    {vf_IYUV, mf::mfBaseSubtype(mf::mfFourCc("IYUV"))},
    {vf_NV11, mf::mfBaseSubtype(mf::mfFourCc("NV11"))},
    {vf_NV12, mf::mfBaseSubtype(mf::mfFourCc("NV12"))},
    {vf_NV21, mf::mfBaseSubtype(mf::mfFourCc("NV21"))},
    {vf_UYVY, mf::mfBaseSubtype(mf::mfFourCc("UYVY"))},
    {vf_Y41P, mf::mfBaseSubtype(mf::mfFourCc("Y41P"))},
    {vf_Y41T, mf::mfBaseSubtype(mf::mfFourCc("Y41T"))},
    {vf_Y42T, mf::mfBaseSubtype(mf::mfFourCc("Y42T"))},
    {vf_YUY2, mf::mfBaseSubtype(mf::mfFourCc("YUY2"))},
    {vf_YVU9, mf::mfBaseSubtype(mf::mfFourCc("YVU9"))},
    {vf_YV12, mf::mfBaseSubtype(mf::mfFourCc("YV12"))},
    {vf_YVYU, mf::mfBaseSubtype(mf::mfFourCc("YVYU"))},
    {vf_P010, mf::mfBaseSubtype(mf::mfFourCc("P010"))},
    {vf_P016, mf::mfBaseSubtype(mf::mfFourCc("P016"))},
    {vf_P210, mf::mfBaseSubtype(mf::mfFourCc("P210"))},
    {vf_P216, mf::mfBaseSubtype(mf::mfFourCc("P216"))},
    {vf_v210, mf::mfBaseSubtype(mf::mfFourCc("v210"))},
    {vf_v216, mf::mfBaseSubtype(mf::mfFourCc("v216"))},
    {vf_v40, mf::mfBaseSubtype(mf::mfFourCc("v410"))},
    {vf_Y210, mf::mfBaseSubtype(mf::mfFourCc("Y210"))},
    {vf_Y216, mf::mfBaseSubtype(mf::mfFourCc("Y216"))},
    {vf_Y40, mf::mfBaseSubtype(mf::mfFourCc("Y410"))},
    {vf_Y416, mf::mfBaseSubtype(mf::mfFourCc("Y416"))},
    {vf_L8, mf::mfBaseSubtype(50)},
    {vf_L16, mf::mfBaseSubtype(81)},
    {vf_D16, mf::mfBaseSubtype(80)},
    {vf_dv25, mf::mfBaseSubtype(mf::mfFourCc("dv25"))},
    {vf_dv50, mf::mfBaseSubtype(mf::mfFourCc("dv50"))},
    {vf_dvc, mf::mfBaseSubtype(mf::mfFourCc("dvc "))},
    {vf_dvh1, mf::mfBaseSubtype(mf::mfFourCc("dvh1"))},
    {vf_dvhd, mf::mfBaseSubtype(mf::mfFourCc("dvhd"))},
    {vf_dvsd, mf::mfBaseSubtype(mf::mfFourCc("dvsd"))},
    {vf_dvsl, mf::mfBaseSubtype(mf::mfFourCc("dvsl"))},
    {vf_H263, mf::mfBaseSubtype(mf::mfFourCc("H263"))},
    {vf_H264, mf::mfBaseSubtype(mf::mfFourCc("H264"))},
    {vf_H265, mf::mfBaseSubtype(mf::mfFourCc("H265"))},
    {vf_H264ES,
     mf::Guid{0x3F40F4F0, 0x5622, 0x4FF8, {0xB6, 0xD8, 0xA1, 0x7A, 0x58, 0x4B, 0xEE, 0x5E}}},
    {vf_HEVC, mf::mfBaseSubtype(mf::mfFourCc("HEVC"))},
    {vf_HEVS, mf::mfBaseSubtype(mf::mfFourCc("HEVS"))},
    {vf_M4S2, mf::mfBaseSubtype(mf::mfFourCc("M4S2"))},
    {vf_MJPG, mf::mfBaseSubtype(mf::mfFourCc("MJPG"))},
    {vf_MP43, mf::mfBaseSubtype(mf::mfFourCc("MP43"))},
    {vf_MP4S, mf::mfBaseSubtype(mf::mfFourCc("MP4S"))},
    {vf_MP4V, mf::mfBaseSubtype(mf::mfFourCc("MP4V"))},
    {vf_MPEG2,
     mf::Guid{0xE06D8026, 0xDB46, 0x11CF, {0xB4, 0xD1, 0x00, 0x80, 0x5F, 0x6C, 0xBB, 0xEA}}},
    {vf_VP80, mf::mfBaseSubtype(mf::mfFourCc("VP80"))},
    {vf_VP90, mf::mfBaseSubtype(mf::mfFourCc("VP90"))},
    {vf_MPG1, mf::mfBaseSubtype(mf::mfFourCc("MPG1"))},
    {vf_MSS1, mf::mfBaseSubtype(mf::mfFourCc("MSS1"))},
    {vf_MSS2, mf::mfBaseSubtype(mf::mfFourCc("MSS2"))},
    {vf_WMV1, mf::mfBaseSubtype(mf::mfFourCc("WMV1"))},
    {vf_WMV2, mf::mfBaseSubtype(mf::mfFourCc("WMV2"))},
    {vf_WMV3, mf::mfBaseSubtype(mf::mfFourCc("WMV3"))},
    {vf_WVC1, mf::mfBaseSubtype(mf::mfFourCc("WVC1"))},
    {vf_O420, mf::mfBaseSubtype(mf::mfFourCc("420O"))},
    {vf_AV1, mf::mfBaseSubtype(mf::mfFourCc("AV01"))},
}};

}  // namespace

// Compares whole identifiers, so mf::mfBaseSubtype(20) gives vf_RGB24, while a GUID that differs
// from it in any field does not match. Related codes stay apart: "H264" gives vf_H264 and the
// separate H264ES identifier gives vf_H264ES.
std::optional<nrv_cam_video_format_e> videoFormatForSubtype(const mf::Guid& subtype) {
  // The first match wins, so a second row with the same subtype would never be reached.
  for (const FormatSubtype& entry : kFormatSubtypes) {
    if (entry.subtype == subtype) return entry.format;
  }
  // Not an error at this level: the caller decides what an unknown subtype means.
  return std::nullopt;
}

}  // namespace nrv::native
