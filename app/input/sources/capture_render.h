// One frame of a capture worker through the renderer: fresh images for what the worker's
// settings switch on, and the renderer's answer.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/renderer_library.h"
#include "input/sources/capture_settings.h"
#include "input/sources/lent_frame.h"

namespace nrv::input {

struct CaptureRender {
  imaging::RenderOutputs outputs;
  nrv_rocl_result_e result = nrv_rocl_res_ok;
};

// Allocates the images wantedOutputs names and renders the frame into them through the live
// instance. The renderer binding refuses bytes or images too short for the frame before the
// library reads or writes them.
CaptureRender renderCaptureFrame(imaging::RendererLibrary& renderer, const CaptureSettings& settings,
                                 const CaptureFrameView& frame);

// "failed to render: [nrv_rocl_result_e.nrv_rocl_res_cl_error]".
std::string renderFailureText(nrv_rocl_result_e result);

}  // namespace nrv::input
