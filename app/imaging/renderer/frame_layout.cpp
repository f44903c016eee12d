#include "imaging/renderer/frame_layout.h"

namespace nrv::imaging {

std::optional<std::uint64_t> frameSizeForPixelFormat(nrv_rocl_pixfmt_e format, std::uint32_t width,
                                                     std::uint32_t height) {
  const std::uint64_t w = width;
  const std::uint64_t h = height;
  switch (format) {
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
      // A full luma plane and a half-height interleaved chroma plane: ceil(w * 1.5 * h),
      // in integers so that large frames lose no precision.
      return (w * h * 3 + 1) / 2;
    case nrv_rocl_pixfmt_uyvy_10bit_422:
      // Rows of 48-pixel groups, 128 bytes each.
      return h * ((w + 47) / 48 * 128);
    default:
      return std::nullopt;
  }
}

}  // namespace nrv::imaging
