#include "input/camera/camera_pixel_format.h"

#include <array>
#include <utility>

namespace nrv::input {
namespace {

using F = nrv_cam_video_format_e;

constexpr std::array<std::pair<F, nrv_rocl_pixfmt_e>, 4> kRenderable{{
    {F::vf_UYVY, nrv_rocl_pixfmt_uyvy_422},
    {F::vf_YUY2, nrv_rocl_pixfmt_yuyv_422},
    {F::vf_NV12, nrv_rocl_pixfmt_nv12},
    {F::vf_RGB24, nrv_rocl_pixfmt_bgr_888_inverse_y},
}};

}  // namespace

std::optional<nrv_rocl_pixfmt_e> rendererPixelFormatForCamera(nrv_cam_video_format_e format) {
  for (const auto& [camera, renderer] : kRenderable) {
    if (camera == format) return renderer;
  }
  return std::nullopt;
}

bool isSupportedCameraFormat(nrv_cam_video_format_e format) {
  return rendererPixelFormatForCamera(format).has_value();
}

std::string supportedCameraFormatNames() {
  std::string names;
  for (const auto& [camera, renderer] : kRenderable) {
    if (!names.empty()) names += ", ";
    names += videoFormatName(camera);
  }
  return names;
}

}  // namespace nrv::input
