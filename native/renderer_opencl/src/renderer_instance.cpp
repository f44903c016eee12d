/*
 * Every method holds the instance's mutex while it touches the settings or the pipeline, so a
 * render works with the settings as they stand when it gets the lock. The pipeline is null until
 * load succeeds, and both render and readPixel check for that.
 */
#include "renderer_instance.h"

#include "renderer_error.h"

namespace nrv::renderer {
namespace {

[[noreturn]] void failNotLoaded() {
  fail(nrv_rocl_res_kernel_not_loaded, "This renderer instance has not been loaded (LoadProgram).");
}

}  // namespace

void RendererInstance::load(const std::shared_ptr<const RendererProgram>& program) {
  std::lock_guard lock(mutex_);
  // A repeated load keeps the pipeline it finds and ignores the program passed in.
  if (!pipeline_) {
    pipeline_ = std::make_unique<FramePipeline>(program);
  }
}

void RendererInstance::setFalseColorMap(const FalseColorStop* stops, uint32_t count) {
  FalseColorMap map =
      copyFalseColorMap(stops, count);  // copied before locking: a render may be running
  std::lock_guard lock(mutex_);
  settings_.setFalseColorMap(std::move(map));
}

void RendererInstance::setLut(const float* triples, uint32_t size) {
  // If the copy throws, the previous LUT stays in force.
  LutTable lut = copyLut(triples, size);
  std::lock_guard lock(mutex_);
  settings_.setLut(std::move(lut));
}

void RendererInstance::setLutIntensity(float intensity) {
  std::lock_guard lock(mutex_);
  settings_.setLutIntensity(intensity);
}

void RendererInstance::setLutEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  settings_.setLutEnabled(enabled);
}

void RendererInstance::render(const RenderRequest& request) {
  std::lock_guard lock(mutex_);
  if (!pipeline_) {
    failNotLoaded();
  }
  pipeline_->render(request, settings_);
}

PixelReading RendererInstance::readPixel(uint32_t x, uint32_t y) {
  std::lock_guard lock(mutex_);
  if (!pipeline_) {
    // Before load the result code here is no_frame, not the kernel_not_loaded that render gives.
    fail(nrv_rocl_res_no_frame, "No frame has been rendered yet.");
  }
  return pipeline_->readPixel(x, y);
}

}  // namespace nrv::renderer
