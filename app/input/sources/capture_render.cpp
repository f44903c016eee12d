#include "input/sources/capture_render.h"

#include "imaging/renderer/renderer_codes.h"

namespace nrv::input {

CaptureRender renderCaptureFrame(imaging::RendererLibrary& renderer, const CaptureSettings& settings,
                                 const CaptureFrameView& frame) {
  const std::vector<imaging::RenderOutput> wanted = wantedOutputs(settings);
  CaptureRender render{imaging::RenderOutputs::allocate(frame.width, frame.height, wanted), nrv_rocl_res_ok};
  const imaging::RenderRequest request{
      .frame = frame.bytes,
      .size = FrameSize{imaging::truncateToInt32(frame.width), imaging::truncateToInt32(frame.height)},
      .pixelFormat = frame.pixelFormat,
      .colorSpace = imaging::rendererColorSpace(settings.colorSpace),
      .mask = imaging::liveMaskRect(settings.mask),
      .peaking = imaging::peakingSettings(settings.peaking),
      .zebra = imaging::zebraSettings(settings.zebraEnabled, settings.zebraThreshold),
  };
  render.result = renderer.renderPipeline(imaging::RendererInstance::live, request, render.outputs);
  return render;
}

std::string renderFailureText(nrv_rocl_result_e result) {
  return "failed to render: [" + imaging::rendererResultText(result) + "]";
}

}  // namespace nrv::input
