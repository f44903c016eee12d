#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/settings_enums.h"
#include "core/state/geometry.h"
#include "core/state/mask_state.h"
#include "imaging/renderer/output_set_pool.h"
#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/render_settings.h"
#include "imaging/renderer/renderer_library.h"

namespace nrv::imaging {

class TextureInterface;

// One render of the reference still with the settings of the moment. The still's bytes are
// shared, not copied: the job only reads them.
struct ReferenceRenderJob {
  std::shared_ptr<const std::vector<std::uint8_t>> frameBytes;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  nrv_rocl_pixfmt_e pixelFormat = nrv_rocl_pixfmt_none;
  core::nrv_rocl_colorspace_e colorSpace = core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_none;
  core::MaskState maskInPreview;  // rectangle in preview coordinates
  core::SizeF previewSize;
  PeakingOptions peaking;
  bool zebraEnabled = false;
  double zebraThreshold = 0.0;
};

// The ten images of a reference render, for the odd texture slots.
struct ReferenceRender {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  nrv_rocl_result_e result = nrv_rocl_res_ok;
  RenderOutputs outputs;
};

// Renders the still through the reference instance into all ten images. The images come
// back whatever the result, so the reference slots show what the library left in them
// (newly allocated images are transparent). With a pool the images come from one of its free sets
// (and go back to it), else, or when every set is out, they are allocated. Runs on a worker thread;
// throws only when the images cannot be allocated or the library is missing.
ReferenceRender renderReferenceOverlay(RendererLibrary& library, const ReferenceRenderJob& job,
                                       OutputSetPool* pool = nullptr);

// Hands each image to its reference slot of the channel. UI thread only.
void showReferenceRender(TextureInterface& channel, ReferenceRender render);

}  // namespace nrv::imaging
