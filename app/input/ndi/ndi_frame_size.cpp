#include "input/ndi/ndi_frame_size.h"

namespace nrv::input {

namespace {

// Bytes per pixel in eighths (4:2:0 layouts take 12/8 = 1.5 bytes a pixel).
std::optional<int64_t> eighthsPerPixel(NdiFourCc fourCc) {
  switch (fourCc) {
    case NdiFourCc::nv12:
    case NdiFourCc::i420:
    case NdiFourCc::yv12:
      return 12;
    case NdiFourCc::uyvy:
      return 16;
    case NdiFourCc::uyva:
      return 24;
    case NdiFourCc::rgba:
    case NdiFourCc::bgra:
    case NdiFourCc::rgbx:
    case NdiFourCc::bgrx:
    case NdiFourCc::p216:
      return 32;
    case NdiFourCc::pa16:
      return 48;
    case NdiFourCc::max:
      return std::nullopt;
  }
  return std::nullopt;
}

// Bytes per pixel of the first plane: the luma plane of the planar layouts, the only plane of
// the packed ones (UYVA's alpha plane follows its UYVY plane).
std::optional<int64_t> firstPlaneBytesPerPixel(NdiFourCc fourCc) {
  switch (fourCc) {
    case NdiFourCc::nv12:
    case NdiFourCc::i420:
    case NdiFourCc::yv12:
      return 1;
    case NdiFourCc::uyvy:
    case NdiFourCc::uyva:
    case NdiFourCc::p216:
    case NdiFourCc::pa16:
      return 2;
    case NdiFourCc::rgba:
    case NdiFourCc::bgra:
    case NdiFourCc::rgbx:
    case NdiFourCc::bgrx:
      return 4;
    case NdiFourCc::max:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int64_t> ndiFirstPlaneRowBytes(NdiFourCc fourCc, int32_t width) {
  if (width < 1 || width > kMaxNdiFrameDimension) {
    return std::nullopt;
  }
  const std::optional<int64_t> bytesPerPixel = firstPlaneBytesPerPixel(fourCc);
  if (!bytesPerPixel) {
    return std::nullopt;
  }
  return int64_t{width} * *bytesPerPixel;
}

std::optional<int64_t> ndiFrameBytes(NdiFourCc fourCc, int32_t width, int32_t height) {
  if (width < 1 || height < 1 || width > kMaxNdiFrameDimension || height > kMaxNdiFrameDimension) {
    return std::nullopt;
  }
  const std::optional<int64_t> eighths = eighthsPerPixel(fourCc);
  if (!eighths) {
    return std::nullopt;
  }
  const int64_t bytes = (int64_t{width} * height * *eighths + 7) / 8;  // rounded up
  if (bytes > kMaxNdiFrameBytes) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace nrv::input
