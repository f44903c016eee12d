#include "input/ndi/ndi_video_frame.h"

#include "input/ndi/ndi_frame_size.h"

namespace nrv::input {
namespace {

std::string sizeText(const NDIlib_video_frame_v2_t& record) {
  return std::to_string(record.xres) + " x " + std::to_string(record.yres);
}

NdiFrameRefusal refuse(const NdiFrameFormat& format, std::string reason) { return {format, std::move(reason)}; }

// Frames per second; none for a rate that is not a positive fraction (a zero denominator
// would make it infinite).
std::optional<double> frameRateOf(const NDIlib_video_frame_v2_t& record) {
  if (record.frameRateN <= 0 || record.frameRateD <= 0) return std::nullopt;
  return static_cast<double>(record.frameRateN) / static_cast<double>(record.frameRateD);
}

}  // namespace

nrv_rocl_pixfmt_e ndiFourCcToPixelFormat(NdiFourCc fourCc) {
  switch (fourCc) {
    case NdiFourCc::uyvy: return nrv_rocl_pixfmt_uyvy_422;
    case NdiFourCc::nv12: return nrv_rocl_pixfmt_nv12;
    case NdiFourCc::bgra: return nrv_rocl_pixfmt_bgra_8888;
    case NdiFourCc::bgrx: return nrv_rocl_pixfmt_bgrx_8888;
    case NdiFourCc::rgba:
    case NdiFourCc::rgbx: return nrv_rocl_pixfmt_rgba_8888;
    case NdiFourCc::i420:
    case NdiFourCc::yv12:
    case NdiFourCc::p216:
    case NdiFourCc::pa16:
    case NdiFourCc::uyva:
    case NdiFourCc::max: return nrv_rocl_pixfmt_none;
  }
  return nrv_rocl_pixfmt_none;
}

NdiFrameReading readNdiVideoFrame(const NDIlib_video_frame_v2_t& record) {
  const NdiFrameFormat format{record.fourCC, record.xres, record.yres, record.lineStrideBytes, record.data != nullptr};
  const NdiFourCc fourCc = parseNdiFourCc(record.fourCC);
  const nrv_rocl_pixfmt_e pixelFormat = ndiFourCcToPixelFormat(fourCc);
  if (pixelFormat == nrv_rocl_pixfmt_none) {
    return refuse(format, "unsupported pixel format: " + toText(fourCc));
  }
  const std::optional<int64_t> frameBytes = ndiFrameBytes(fourCc, record.xres, record.yres);
  if (!frameBytes) {
    return refuse(format, "refused a frame of " + sizeText(record) + ": each side must be 1 to " +
                              std::to_string(kMaxNdiFrameDimension) + " pixels and the frame at most " +
                              std::to_string(kMaxNdiFrameBytes) + " bytes");
  }
  if (record.data == nullptr) {
    return refuse(format, "refused a frame of " + sizeText(record) + ": it has no picture data");
  }
  // The runtime's buffer holds rows of the line stride; shorter rows than the width needs
  // would make the render read past its end.
  const int64_t rowBytes = ndiFirstPlaneRowBytes(fourCc, record.xres).value_or(0);
  if (record.lineStrideBytes < rowBytes) {
    return refuse(format, "refused a frame of " + sizeText(record) + ": its rows hold " +
                              std::to_string(record.lineStrideBytes) + " bytes, fewer than the " +
                              std::to_string(rowBytes) + " its width needs");
  }
  return NdiVideoFrame{
      .fourCc = fourCc,
      .pixelFormat = pixelFormat,
      .width = static_cast<std::uint32_t>(record.xres),
      .height = static_cast<std::uint32_t>(record.yres),
      .bytes = std::span<const std::uint8_t>(record.data, static_cast<std::size_t>(*frameBytes)),
      .frameRate = frameRateOf(record),
      .aspectRatio = static_cast<double>(record.pictureAspectRatio),
      .timecode100ns = record.timecode100ns,
      .timestamp100ns = record.timestamp100ns,
  };
}

}  // namespace nrv::input
