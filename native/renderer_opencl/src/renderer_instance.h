// One renderer instance (0 live, 1 reference): its settings and its device pipeline,
// behind its own lock, so the two instances render at the same time on two threads while
// calls for one instance (render, read-back, settings) never overlap.
#pragma once

#include "frame_pipeline.h"
#include "instance_settings.h"
#include "render_request.h"
#include "renderer_program.h"

#include <memory>
#include <mutex>

namespace nrv::renderer {

class RendererInstance {
 public:
  // Creates the instance's queue and kernels once; later calls change nothing.
  void load(const std::shared_ptr<const RendererProgram>& program);

  // Settings are kept also before load, and apply from the next render on.
  void setFalseColorMap(const FalseColorStop* stops, uint32_t count);
  void setLut(const float* triples, uint32_t size);
  void setLutIntensity(float intensity);
  void setLutEnabled(bool enabled);

  // Throws RendererError(kernel_not_loaded) before load.
  void render(const RenderRequest& request);
  PixelReading readPixel(uint32_t x, uint32_t y);

 private:
  std::mutex mutex_;
  // Everything below is guarded by mutex_.
  InstanceSettings settings_;
  std::unique_ptr<FramePipeline> pipeline_;
};

}  // namespace nrv::renderer
