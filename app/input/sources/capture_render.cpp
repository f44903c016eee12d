/*
 * Turns one frame and the worker's settings into a request for the live renderer instance, and
 * puts a result code into words.
 */
#include "input/sources/capture_render.h"

#include "imaging/renderer/render_settings.h"
#include "imaging/renderer/renderer_codes.h"

namespace nrv::input {

nrv_rocl_result_e renderCaptureFrame(imaging::RendererLibrary& renderer,
                                     const CaptureSettings& settings, const CaptureFrameView& frame,
                                     imaging::RenderOutputs& outputs) {
  const FrameSize size{imaging::truncateToInt32(frame.width),
                       imaging::truncateToInt32(frame.height)};
  const imaging::RenderRequest request =
      renderRequest(settings, frame.bytes, size, frame.pixelFormat);
  // Must be the live instance: the capture loop's marker sampling reads pixels back from it after
  // this call and pairs them with this frame.
  return renderer.renderPipeline(imaging::RendererInstance::live, request, outputs);
}

std::string renderFailureText(nrv_rocl_result_e result) {
  return "failed to render: [" + imaging::rendererResultText(result) + "]";
}

}  // namespace nrv::input
