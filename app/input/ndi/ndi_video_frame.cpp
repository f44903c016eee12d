/*
 * Checks a video record from the runtime and turns it into a frame that the renderer can read, or
 * into a refusal with its reason. The checks run from pixel format to size, data pointer, row
 * length and total extent, as the later ones rely on the earlier. An accepted frame is a view of
 * the runtime's buffer, and nothing is copied at this stage. When its rows carry padding,
 * tightNdiFrameBytes later copies them into a buffer the caller supplies.
 */
#include "input/ndi/ndi_video_frame.h"

#include "input/ndi/ndi_frame_size.h"

#include <algorithm>
#include <cstring>

namespace nrv::input {
namespace {

std::string sizeText(const NDIlib_video_frame_v2_t& record) {
  return std::to_string(record.xres) + " x " + std::to_string(record.yres);
}

NdiFrameRefusal refuse(const NdiFrameFormat& format, std::string reason) {
  return {format, std::move(reason)};
}

// Frames per second; none for a rate that is not a positive fraction (a zero denominator
// would make it infinite).
std::optional<double> frameRateOf(const NDIlib_video_frame_v2_t& record) {
  // For example, 30000 over 1001 gives about 29.97, while 30 over 0 gives none.
  if (record.frameRateN <= 0 || record.frameRateD <= 0) return std::nullopt;
  return static_cast<double>(record.frameRateN) / static_cast<double>(record.frameRateD);
}

// The bytes of the record's planes one after the other, each row `stride` apart in the runtime's
// buffer; none when that span would be larger than any frame may be.
std::optional<int64_t> strideExtent(const std::vector<NdiPlane>& planes, int64_t stride) {
  int64_t extent = 0;
  for (const NdiPlane& plane : planes) {
    // The record has one stride, that of the first plane, so other planes get theirs in proportion
    // to their row length. With a stride of 2048 for rows of 1920 bytes, a plane with rows of 960
    // bytes gets 2048 * 960 / 1920 = 1024.
    extent += plane.rows * (stride * plane.rowBytes / planes.front().rowBytes);
    // Testing after each plane stops the sum as soon as it passes the cap.
    if (extent > kMaxNdiFrameBytes) return std::nullopt;
  }
  return extent;
}

// Copies each plane's rows without their padding; `packed` ends up frameBytes long (a buffer
// kept from the last frame is only resized).
void packRows(const std::uint8_t* data, const std::vector<NdiPlane>& planes, int64_t stride,
              int64_t frameBytes, std::vector<std::uint8_t>& packed) {
  packed.resize(static_cast<std::size_t>(frameBytes));
  std::uint8_t* out = packed.data();
  const std::uint8_t* const end = packed.data() + frameBytes;
  for (const NdiPlane& plane : planes) {
    const int64_t planeStride = stride * plane.rowBytes / planes.front().rowBytes;
    // data moves on by the full stride even after a plane's last row, so it stands at the start of
    // the next plane when the loop goes on. The plane strides must therefore be worked out just as
    // in strideExtent, which sized the span being read.
    for (int64_t row = 0; row < plane.rows && out < end; ++row, data += planeStride) {
      // The rows of the planes may add up to more than frameBytes; the cut here and the test on
      // out keep the writes inside packed.
      const auto count = static_cast<std::size_t>(std::min<int64_t>(plane.rowBytes, end - out));
      std::memcpy(out, data, count);
      out += count;
    }
  }
  std::fill(out, packed.data() + frameBytes, std::uint8_t{0});  // an odd size's rounding
}

}  // namespace

nrv_rocl_pixfmt_e ndiFourCcToPixelFormat(NdiFourCc fourCc) {
  switch (fourCc) {
    case NdiFourCc::uyvy:
      return nrv_rocl_pixfmt_uyvy_422;
    case NdiFourCc::nv12:
      return nrv_rocl_pixfmt_nv12;
    case NdiFourCc::bgra:
      return nrv_rocl_pixfmt_bgra_8888;
    case NdiFourCc::bgrx:
      return nrv_rocl_pixfmt_bgrx_8888;
    case NdiFourCc::rgba:
    case NdiFourCc::rgbx:
      return nrv_rocl_pixfmt_rgba_8888;
    case NdiFourCc::i420:
    case NdiFourCc::yv12:
    case NdiFourCc::p216:
    case NdiFourCc::pa16:
    case NdiFourCc::uyva:
    case NdiFourCc::max:
      return nrv_rocl_pixfmt_none;
  }
  // Reached when the enum holds a number outside its names. The switch has no default, so a
  // compiler that warns about unhandled enumerators can point out a newly added one.
  return nrv_rocl_pixfmt_none;
}

NdiFrameReading readNdiVideoFrame(const NDIlib_video_frame_v2_t& record) {
  // Taken from the raw record before the checks, so each refusal carries the same description for
  // the same kind of frame. The video worker compares it with the last one to avoid repeating a
  // reason.
  const NdiFrameFormat format{record.fourCC, record.xres, record.yres, record.lineStrideBytes,
                              record.data != nullptr};
  const std::optional<NdiFourCc> listed = findNdiFourCc(record.fourCC);
  if (!listed) {
    return refuse(format, "unsupported pixel format: " + unlistedNdiFourCcText(record.fourCC));
  }
  const NdiFourCc fourCc = *listed;
  const nrv_rocl_pixfmt_e pixelFormat = ndiFourCcToPixelFormat(fourCc);
  if (pixelFormat == nrv_rocl_pixfmt_none) {
    return refuse(format, "unsupported pixel format: " + toText(fourCc));
  }
  const std::optional<int64_t> frameBytes = ndiFrameBytes(fourCc, record.xres, record.yres);
  if (!frameBytes) {
    return refuse(format, "refused a frame of " + sizeText(record) + ": each side must be 1 to " +
                              std::to_string(kMaxNdiFrameDimension) +
                              " pixels and the frame at most " + std::to_string(kMaxNdiFrameBytes) +
                              " bytes");
  }
  if (record.data == nullptr) {
    return refuse(format, "refused a frame of " + sizeText(record) + ": it has no picture data");
  }
  // The runtime's buffer holds rows of the line stride; shorter rows than the width needs
  // would make the render read past its end.
  const int64_t rowBytes = ndiFirstPlaneRowBytes(fourCc, record.xres).value_or(0);
  // This turns away negative strides as well, so the arithmetic below works with rows that lie
  // forward in memory.
  if (record.lineStrideBytes < rowBytes) {
    return refuse(format, "refused a frame of " + sizeText(record) + ": its rows hold " +
                              std::to_string(record.lineStrideBytes) + " bytes, fewer than the " +
                              std::to_string(rowBytes) + " its width needs");
  }
  const std::vector<NdiPlane> planes = ndiPlanes(fourCc, record.xres, record.yres);
  if (!strideExtent(planes, record.lineStrideBytes)) {
    return refuse(format, "refused a frame of " + sizeText(record) + ": its rows of " +
                              std::to_string(record.lineStrideBytes) +
                              " bytes make it larger than " + std::to_string(kMaxNdiFrameBytes) +
                              " bytes");
  }
  const bool padded = record.lineStrideBytes != rowBytes;
  // A UYVY frame of 1920 x 1080 needs 3840 bytes a row. With a stride of 4096 it counts as padded
  // and the span covers 1080 * 4096 = 4,423,680 bytes; with a stride of 3840 it covers 4,147,200.
  const int64_t extent = padded ? *strideExtent(planes, record.lineStrideBytes) : *frameBytes;
  return NdiVideoFrame{
      .fourCc = fourCc,
      .pixelFormat = pixelFormat,
      .width = static_cast<std::uint32_t>(record.xres),
      .height = static_cast<std::uint32_t>(record.yres),
      .bytes = std::span<const std::uint8_t>(record.data, static_cast<std::size_t>(extent)),
      .lineStrideBytes = padded ? std::optional<int64_t>(record.lineStrideBytes) : std::nullopt,
      .frameRate = frameRateOf(record),
      .aspectRatio = static_cast<double>(record.pictureAspectRatio),
      .timecode100ns = record.timecode100ns,
      .timestamp100ns = record.timestamp100ns,
  };
}

std::span<const std::uint8_t> tightNdiFrameBytes(const NdiVideoFrame& frame,
                                                 std::vector<std::uint8_t>& packed) {
  // Here the result points into the runtime's buffer and ends with the frame; otherwise it points
  // into packed and holds until that buffer is next changed.
  if (!frame.lineStrideBytes) return frame.bytes;
  const auto width = static_cast<int32_t>(frame.width);
  const auto height = static_cast<int32_t>(frame.height);
  // The size is dereferenced without a test because readNdiVideoFrame accepts a frame only after
  // the same calculation gave a value. A frame built by hand must meet that condition too.
  packRows(frame.bytes.data(), ndiPlanes(frame.fourCc, width, height), *frame.lineStrideBytes,
           *ndiFrameBytes(frame.fourCc, width, height), packed);
  return packed;
}

}  // namespace nrv::input
