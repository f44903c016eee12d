// A video frame the runtime lent the receiver, read and checked before anything touches its
// pixels. Everything in the record comes from a sender we do not control: the size is worked
// out in 64 bits and capped, and the rows must be at least as long as the width says, so no
// render or copy reads past the runtime's buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "input/ndi/ndi_enums.h"
#include "ndi_runtime.h"
#include "nrv_renderer_opencl.h"

namespace nrv::input {

// The renderer's layout of an NDI FourCC; nrv_rocl_pixfmt_none for the ones it cannot read
// (I420, YV12, P216, PA16, UYVA, max).
nrv_rocl_pixfmt_e ndiFourCcToPixelFormat(NdiFourCc fourCc);

// A frame that can be rendered. The bytes are the runtime's, valid until the frame is freed.
struct NdiVideoFrame {
  NdiFourCc fourCc = NdiFourCc::uyvy;
  nrv_rocl_pixfmt_e pixelFormat = nrv_rocl_pixfmt_none;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // The runtime's picture: tightly packed rows of the width, or, when lineStrideBytes is set,
  // every plane's rows that far apart (tightNdiFrameBytes packs them).
  std::span<const std::uint8_t> bytes;
  std::optional<std::int64_t> lineStrideBytes;  // set only for rows with padding
  std::optional<double> frameRate;              // none when the sender gives no usable rate
  double aspectRatio = 0.0;
  std::int64_t timecode100ns = 0;
  std::int64_t timestamp100ns = 0;
};

// What a refused frame looked like. Frames of one look are refused for one reason, so the
// reason needs saying only when the look changes.
struct NdiFrameFormat {
  std::uint32_t fourCc = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t lineStrideBytes = 0;
  bool hasData = false;

  bool operator==(const NdiFrameFormat&) const = default;
};

struct NdiFrameRefusal {
  NdiFrameFormat format;
  std::string reason;  // "unsupported pixel format: NDIlib_FourCC_video_type_e...."
};

using NdiFrameReading = std::variant<NdiVideoFrame, NdiFrameRefusal>;

// Reads a filled video frame record. A FourCC number the runtime does not list is refused like
// a listed one the renderer cannot read: the sender may send any number.
NdiFrameReading readNdiVideoFrame(const NDIlib_video_frame_v2_t& record);

// The picture as tightly packed rows, what the renderer reads: the runtime's bytes themselves
// when the rows have no padding, else the rows copied without it into `packed`, which the
// caller keeps across frames so that it is allocated once.
std::span<const std::uint8_t> tightNdiFrameBytes(const NdiVideoFrame& frame,
                                                 std::vector<std::uint8_t>& packed);

}  // namespace nrv::input
