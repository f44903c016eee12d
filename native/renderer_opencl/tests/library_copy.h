// A private copy of the renderer library in a temporary folder, loaded on its own with
// dlopen: fresh library state, and a kernel file of the test's choosing beside it.
#pragma once

#include "nrv_renderer_opencl.h"

#include <filesystem>
#include <optional>
#include <string>

namespace nrv::renderer::testing {

// The kernel file of the build, bin/nrv_renderer_opencl_program.cl.
std::filesystem::path builtKernelFile();
std::string builtKernelText();

class LibraryCopy {
 public:
  // kernelText: none leaves the kernel file out.
  explicit LibraryCopy(const std::optional<std::string>& kernelText);
  ~LibraryCopy();
  LibraryCopy(const LibraryCopy&) = delete;
  LibraryCopy& operator=(const LibraryCopy&) = delete;

  // Address of an export, or null.
  void* symbol(const char* name) const;

  template <typename Function>
  Function* function(const char* name) const {
    return reinterpret_cast<Function*>(symbol(name));
  }

  decltype(&LoadProgram) loadProgram() const {
    return function<decltype(LoadProgram)>("LoadProgram");
  }
  decltype(&setLogCallbacks) setCallbacks() const {
    return function<decltype(setLogCallbacks)>("setLogCallbacks");
  }
  decltype(&RenderPipeline) renderPipeline() const {
    return function<decltype(RenderPipeline)>("RenderPipeline");
  }

 private:
  std::filesystem::path folder_;
  void* handle_ = nullptr;
};

}  // namespace nrv::renderer::testing
