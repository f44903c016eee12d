#pragma once
// Which camera video formats the renderer can show, and as which of its pixel layouts. The one
// table both the opening of a camera source and the capture worker consult, so that a format
// the worker would refuse is never started.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "input/camera/camera_device.h"
#include "input/camera/camera_video_format.h"
#include "nrv_renderer_opencl.h"

namespace nrv::input {

// vf_UYVY, vf_YUY2 and vf_NV12 as they are; vf_RGB24 bottom row first (the framework's layout
// of uncompressed RGB). Every other format, compressed ones (MJPG, H264) and vf_RGB32 among
// them, has none: RGB32 arrives as B G R X, which no layout of the renderer reads in the
// framework's row order.
std::optional<nrv_rocl_pixfmt_e> rendererPixelFormatForCamera(nrv_cam_video_format_e format);

bool isSupportedCameraFormat(nrv_cam_video_format_e format);

// "UYVY, YUY2, NV12, RGB24": the display names of the formats a camera can be captured in.
std::string supportedCameraFormatNames();

// The bytes of one frame of the media type as the renderer reads it in `format`, or the error
// line when its size cannot be rendered: "Failed to get frame size for format: <layout>",
// followed by the size check's reason in brackets when it has one.
std::variant<std::uint64_t, std::string> cameraFrameBytes(const MediaType& type,
                                                          nrv_rocl_pixfmt_e format);

}  // namespace nrv::input
