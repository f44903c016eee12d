// The OpenCL context and the built renderer program, made once per process and shared by
// both instances and the thumbnails. Immutable once built; OpenCL allows its context and
// program to be used from any thread.
#pragma once

#include "cl_call.h"
#include "device_choice.h"

#include <memory>
#include <string>

namespace nrv::renderer {

class RendererProgram {
 public:
  // Chooses the device, reads the kernel file and builds it. Throws RendererError:
  // no_device_selected, missing_kernel_source, kernel_not_built (with the build log in the
  // message), kernel_not_found (a kernel the renderer needs is missing), cl_error.
  static std::shared_ptr<const RendererProgram> build();

  const DeviceChoice& device() const { return device_; }
  cl_context context() const { return context_.get(); }
  // What the build was: kernel file, device, build time, how frames are moved.
  const std::string& description() const { return description_; }

  // A new kernel object; each user owns its own, since setting arguments is not thread-safe.
  ClKernel createKernel(const char* name) const;
  ClQueue createQueue() const;

 private:
  RendererProgram(DeviceChoice device, ClContext context, ClProgram program,
                  std::string description);

  DeviceChoice device_;
  std::string description_;
  ClContext context_;
  ClProgram program_;
};

}  // namespace nrv::renderer
