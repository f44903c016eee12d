#pragma once

#include <cstdint>
#include <string>

#include "nrv_renderer_opencl.h"

// Strict conversions of the renderer library's codes into its enumerations, and the text
// forms ("nrv_rocl_result_e.nrv_rocl_res_ok") that log lines carry.
namespace nrv::imaging {

// Throws core::ArgumentError "Unknown value for nrv_rocl_result_e: <code>" for a code the
// library does not define.
nrv_rocl_result_e parseRendererResult(std::int64_t code);
// Throws core::ArgumentError "Unknown value for nrv_rocl_colorspace_e: <code>".
nrv_rocl_colorspace_e parseColorSpace(std::int64_t code);

std::string rendererResultText(nrv_rocl_result_e result);
std::string pixelFormatText(nrv_rocl_pixfmt_e format);
std::string colorSpaceText(nrv_rocl_colorspace_e colorSpace);
std::string edgeDetectionMethodText(nrv_rocl_edge_detection_method_e method);

}  // namespace nrv::imaging
