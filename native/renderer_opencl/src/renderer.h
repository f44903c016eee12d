// The library's process-wide state: the shared program (built once), the two renderer
// instances and the thumbnail renderer.
#pragma once

#include "renderer_instance.h"
#include "renderer_program.h"
#include "thumbnail_renderer.h"

#include <array>
#include <memory>
#include <mutex>

namespace nrv::renderer {

class Renderer {
 public:
  static constexpr uint8_t instanceCount = 2;  // 0 live, 1 reference

  static Renderer& get();

  // Builds the program on first use (or after a failed build), then loads instance `id`.
  void loadProgram(uint8_t id);
  // The built program, building it when nobody has yet.
  std::shared_ptr<const RendererProgram> program();
  // Throws RendererError(invalid_parameters) for an id other than 0 or 1.
  RendererInstance& instance(uint8_t id);
  ThumbnailRenderer& thumbnails() { return thumbnails_; }

 private:
  Renderer() = default;

  std::mutex programMutex_;
  std::shared_ptr<const RendererProgram> program_;  // guarded by programMutex_
  std::array<RendererInstance, instanceCount> instances_;
  ThumbnailRenderer thumbnails_;
};

}  // namespace nrv::renderer
