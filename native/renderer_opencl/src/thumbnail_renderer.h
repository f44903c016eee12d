// RenderThumbnail: a frame converted to an RGBA image of any size. Uses no instance and no
// instance settings; its own lock serialises thumbnails among themselves only.
#pragma once

#include "caller_memory.h"
#include "color_standard.h"
#include "nrv_renderer_opencl.h"
#include "renderer_program.h"

#include <memory>
#include <mutex>

namespace nrv::renderer {

struct ThumbnailRequest {
  const uint8_t* source = nullptr;
  FrameSize sourceSize{};
  uint8_t* destination = nullptr;
  FrameSize destinationSize{};
  int32_t pixelFormat = nrv_rocl_pixfmt_none;
  int32_t colorSpace = nrv_rocl_colorspace_none;
};

// Where the source lands in the destination: all of it, or fitted centred when the
// aspect ratios differ by more than 1 %.
struct ContentRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

ContentRect fitContent(FrameSize source, FrameSize destination);

struct CheckedThumbnail {
  size_t sourceBytes = 0;
  ColorStandard standard = ColorStandard::bt709;
};

// Throws RendererError for a request that cannot be rendered.
CheckedThumbnail checkThumbnailRequest(const ThumbnailRequest& request);

class ThumbnailRenderer {
 public:
  void render(const std::shared_ptr<const RendererProgram>& program,
              const ThumbnailRequest& request, const CheckedThumbnail& checked);

 private:
  std::mutex mutex_;
  // Guarded by mutex_; made on first use.
  std::shared_ptr<const RendererProgram> program_;
  ClQueue queue_;
  ClKernel kernel_;
  std::unique_ptr<CallerMemory> caller_;
};

}  // namespace nrv::renderer
