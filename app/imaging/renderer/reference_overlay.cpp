#include "imaging/renderer/reference_overlay.h"

#include "imaging/textures/frame_sender.h"

namespace nrv::imaging {

ReferenceRender renderReferenceOverlay(RendererLibrary& library, const ReferenceRenderJob& job) {
  ReferenceRender render{job.width, job.height, nrv_rocl_res_ok, RenderOutputs::allocateAll(job.width, job.height)};
  static const std::vector<std::uint8_t> noBytes;
  const std::vector<std::uint8_t>& bytes = job.frameBytes ? *job.frameBytes : noBytes;
  const RenderRequest request{
      .frame = bytes,
      .size = FrameSize{static_cast<std::int32_t>(job.width), static_cast<std::int32_t>(job.height)},
      .pixelFormat = job.pixelFormat,
      .colorSpace = rendererColorSpace(job.colorSpace),
      .mask = referenceMaskRect(job.maskInPreview, job.previewSize, job.width, job.height),
      .peaking = peakingSettings(job.peaking),
      .zebra = zebraSettings(job.zebraEnabled, job.zebraThreshold),
  };
  render.result = library.renderPipeline(RendererInstance::reference, request, render.outputs);
  return render;
}

void showReferenceRender(ReferenceRender render) {
  sendOutputsToSlots(std::move(render.outputs), render.width, render.height, SlotSide::reference);
}

}  // namespace nrv::imaging
