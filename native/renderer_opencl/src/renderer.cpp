#include "renderer.h"

#include "log_sink.h"
#include "renderer_error.h"

namespace nrv::renderer {

Renderer& Renderer::get() {
  // Never destroyed: at process exit the OpenCL driver may already be shut down, and
  // releasing objects into it can crash. The operating system reclaims everything.
  static Renderer* const renderer = new Renderer();
  return *renderer;
}

std::shared_ptr<const RendererProgram> Renderer::program() {
  std::shared_ptr<const RendererProgram> built;
  {
    std::lock_guard lock(programMutex_);
    if (program_) {
      return program_;
    }
    program_ = RendererProgram::build();
    built = program_;
  }
  // Logged outside the lock: a log callback may call back into the library.
  logMessage(LogLevel::info, built->description());
  return built;
}

RendererInstance& Renderer::instance(uint8_t id) {
  if (id >= instanceCount) {
    fail(nrv_rocl_res_invalid_parameters,
         "Renderer instance " + std::to_string(id) + " does not exist (0 live, 1 reference).");
  }
  return instances_[id];
}

void Renderer::loadProgram(uint8_t id) {
  RendererInstance& target = instance(id);
  target.load(program());
  logMessage(LogLevel::success, "Renderer instance " + std::to_string(id) + " is ready.");
}

}  // namespace nrv::renderer
