/*
 * Maps camera formats to renderer layouts through one table and works out the bytes a frame needs.
 * The support test and the list of names draw on the same table, so a new row changes all three
 * answers together.
 */
#include "input/camera/camera_pixel_format.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "imaging/renderer/buffer_checks.h"
#include "imaging/renderer/frame_layout.h"
#include "imaging/renderer/renderer_codes.h"

namespace nrv::input {
namespace {

using F = nrv_cam_video_format_e;

// Row order is also the order of the names in the supported-formats text.
constexpr std::array<std::pair<F, nrv_rocl_pixfmt_e>, 4> kRenderable{{
    {F::vf_UYVY, nrv_rocl_pixfmt_uyvy_422},
    {F::vf_YUY2, nrv_rocl_pixfmt_yuyv_422},
    {F::vf_NV12, nrv_rocl_pixfmt_nv12},
    {F::vf_RGB24, nrv_rocl_pixfmt_bgr_888_inverse_y},
}};

std::int32_t sideOf(std::uint32_t pixels) {
  // Clamped before the cast: 4294967295 becomes 2147483647 and not -1, so a huge side still
  // reaches the size check as a positive number.
  return static_cast<std::int32_t>(
      std::min<std::uint32_t>(pixels, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::variant<std::uint64_t, std::string> cameraFrameBytes(const MediaType& type,
                                                          nrv_rocl_pixfmt_e format) {
  const std::string failure =
      "Failed to get frame size for format: " + imaging::pixelFormatText(format);
  if (const auto invalid =
          imaging::checkFrameSize(FrameSize{sideOf(type.width), sideOf(type.height)})) {
    return failure + " (" + *invalid + ")";
  }
  // Uses the sides as reported, not the clamped ones, which serve the check alone.
  const std::optional<std::uint64_t> bytes =
      imaging::frameSizeForPixelFormat(format, type.width, type.height);
  if (!bytes) return failure;
  return *bytes;
}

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
