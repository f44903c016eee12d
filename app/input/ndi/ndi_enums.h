// The runtime's frame types and FourCCs as strict enumerations: a number the runtime hands us
// that is not listed raises "Unknown value for <enumeration>: <number>".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nrv::input {

enum class NdiFrameType : int32_t {
  none = 0,
  video = 1,
  audio = 2,
  metadata = 3,
  error = 4,
  statusChange = 100,
  max = 0x7fffffff,
};

enum class NdiFourCc : uint32_t {
  i420 = 808596553,
  nv12 = 842094158,
  yv12 = 842094169,
  p216 = 909193808,
  pa16 = 909197648,
  rgba = 1094862674,
  bgra = 1095911234,
  uyva = 1096178005,
  rgbx = 1480738642,
  bgrx = 1481787202,
  uyvy = 1498831189,
  max = 0x7fffffff,
};

// Throw std::invalid_argument for a number the enumeration does not list.
NdiFrameType parseNdiFrameType(int32_t value);
NdiFourCc parseNdiFourCc(uint32_t value);

// The FourCC of a listed number; none for any other (a sender's frame may carry any number).
std::optional<NdiFourCc> findNdiFourCc(uint32_t value);
// "Unknown value for NDIlib_FourCC_video_type_e: <number>", what parseNdiFourCc throws.
std::string unlistedNdiFourCcText(uint32_t value);

// "NDIlib_frame_type_e.NDIlib_frame_type_video"
std::string toText(NdiFrameType type);
// "NDIlib_FourCC_video_type_e.NDIlib_FourCC_video_type_UYVY,
// NDIlib_FourCC_video_type_e.NDIlib_FourCC_type_UYVY" (every listed FourCC but max has an alias of
// the same value, and the text names both).
std::string toText(NdiFourCc fourCc);

}  // namespace nrv::input
