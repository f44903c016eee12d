/*
 * Works out how many bytes a frame takes in each pixel layout and which frame sizes are accepted.
 */
#include "frame_layout.h"

namespace nrv::renderer {

// Takes the size as given: a negative side would wrap to a huge size_t, so callers need a checked
// size.
std::optional<size_t> frameByteCount(int32_t pixelFormat, int32_t width, int32_t height) {
  const auto w = static_cast<size_t>(width);
  const auto h = static_cast<size_t>(height);
  switch (pixelFormat) {
    case nrv_rocl_pixfmt_rgba_8888:
    case nrv_rocl_pixfmt_bgra_8888:
    case nrv_rocl_pixfmt_argb_8888:
    case nrv_rocl_pixfmt_bgrx_8888:
      return w * h * 4;
    case nrv_rocl_pixfmt_bgr_888_inverse_y:
    case nrv_rocl_pixfmt_rgb_888:
      return w * h * 3;
    case nrv_rocl_pixfmt_uyvy_422:
    case nrv_rocl_pixfmt_yuyv_422:
      return w * h * 2;
    case nrv_rocl_pixfmt_nv12:
      return (w * h * 3 + 1) / 2;  // ceil(1.5 * w * h)
    case nrv_rocl_pixfmt_uyvy_10bit_422:
      // Rows are stored in whole groups of 48 pixels, 128 bytes each: 1920 pixels take 40 groups,
      // 5120 bytes; 1921 take 41.
      return h * ((w + 47) / 48) * 128;
    default:
      return std::nullopt;
  }
}

bool isValidFrameSize(FrameSize size) {
  return size.width >= 1 && size.height >= 1 && size.width <= NRV_ROCL_MAX_FRAME_SIDE &&
         size.height <= NRV_ROCL_MAX_FRAME_SIDE;
}

size_t rgbaByteCount(FrameSize size) {
  return isValidFrameSize(size)
             ? static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4
             : 0;
}

}  // namespace nrv::renderer
