// One frame of a capture worker through the renderer: the images its settings switch on, and
// the renderer's answer.
#pragma once

#include <cstdint>
#include <string>

#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/renderer_library.h"
#include "input/sources/capture_settings.h"
#include "input/sources/lent_frame.h"

namespace nrv::input {

// Renders the frame through the live instance into the images (those wantedOutputs names).
// The renderer binding refuses bytes or images too short for the frame before the library
// reads or writes them.
nrv_rocl_result_e renderCaptureFrame(imaging::RendererLibrary& renderer,
                                     const CaptureSettings& settings, const CaptureFrameView& frame,
                                     imaging::RenderOutputs& outputs);

// "failed to render: [nrv_rocl_result_e.nrv_rocl_res_cl_error]".
std::string renderFailureText(nrv_rocl_result_e result);

}  // namespace nrv::input
