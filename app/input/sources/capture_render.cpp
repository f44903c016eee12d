#include "input/sources/capture_render.h"

#include "imaging/renderer/render_settings.h"
#include "imaging/renderer/renderer_codes.h"

namespace nrv::input {

CaptureRender renderCaptureFrame(imaging::RendererLibrary& renderer, const CaptureSettings& settings,
                                 const CaptureFrameView& frame) {
  const std::vector<imaging::RenderOutput> wanted = wantedOutputs(settings);
  CaptureRender render{imaging::RenderOutputs::allocate(frame.width, frame.height, wanted), nrv_rocl_res_ok};
  const FrameSize size{imaging::truncateToInt32(frame.width), imaging::truncateToInt32(frame.height)};
  const imaging::RenderRequest request = renderRequest(settings, frame.bytes, size, frame.pixelFormat);
  render.result = renderer.renderPipeline(imaging::RendererInstance::live, request, render.outputs);
  return render;
}

std::string renderFailureText(nrv_rocl_result_e result) {
  return "failed to render: [" + imaging::rendererResultText(result) + "]";
}

}  // namespace nrv::input
