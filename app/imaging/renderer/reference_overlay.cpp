/*
 * Renders a reference still and passes the resulting images to the texture channel. The render
 * step checks the size, obtains image memory, builds a request from the job and calls the library
 * synchronously. A refused size comes back as a result code with no images, so callers need to
 * look at the result as well as catch exceptions.
 */
#include "imaging/renderer/reference_overlay.h"

#include <algorithm>
#include <cstdint>

#include "core/log/log_service.h"
#include "imaging/renderer/buffer_checks.h"
#include "imaging/textures/frame_sender.h"

namespace nrv::imaging {

ReferenceRender renderReferenceOverlay(RendererLibrary& library, const ReferenceRenderJob& job,
                                       OutputSetPool* pool) {
  // Capped before the cast, as a width of 3,000,000,000 would otherwise turn negative in 32 signed
  // bits.
  const FrameSize size{static_cast<std::int32_t>(std::min<std::uint32_t>(job.width, INT32_MAX)),
                       static_cast<std::int32_t>(std::min<std::uint32_t>(job.height, INT32_MAX))};
  // A still of an impossible size gets no images at all rather than gigabytes of them.
  if (auto reason = checkFrameSize(size)) {
    core::postLog(core::LogLevel::error, core::LogServices::gfx,
                  "Could not render the reference frame: " + *reason);
    return ReferenceRender{job.width, job.height, nrv_rocl_res_invalid_parameters, RenderOutputs{}};
  }
  std::optional<RenderOutputs> pooled;
  // No wait is passed, so a pool with every set out does not hold up the render.
  if (pool != nullptr) pooled = pool->take(job.width, job.height, allRenderOutputs);
  // Pooled images still hold what their last use left in them; only newly allocated ones start
  // zeroed.
  ReferenceRender render{
      job.width, job.height, nrv_rocl_res_ok,
      pooled ? std::move(*pooled) : RenderOutputs::allocateAll(job.width, job.height)};
  const RenderRequest request{
      .frame = job.frameBytes ? std::span<const std::uint8_t>(*job.frameBytes)
                              : std::span<const std::uint8_t>(),
      .size = size,
      .pixelFormat = job.pixelFormat,
      .colorSpace = rendererColorSpace(job.colorSpace),
      .mask = referenceMaskRect(job.maskInPreview, job.previewSize, job.width, job.height),
      .peaking = peakingSettings(job.peaking),
      .zebra = zebraSettings(job.zebraEnabled, job.zebraThreshold),
  };
  render.result = library.renderPipeline(RendererInstance::reference, request, render.outputs);
  return render;
}

void showReferenceRender(TextureInterface& channel, ReferenceRender render) {
  // Only the outputs are moved from, so width and height can be read in the same call whatever the
  // order of evaluation.
  sendOutputsToSlots(channel, std::move(render.outputs), render.width, render.height,
                     SlotSide::reference);
}

}  // namespace nrv::imaging
