// Device memory kept across frames: allocated on first use, grown when a frame needs
// more, never shrunk, so steady rendering allocates nothing.
#pragma once

#include "cl_call.h"

#include <cstddef>

namespace nrv::renderer {

class DeviceBuffer {
 public:
  // At least `bytes` (at least one byte), content undefined after growing.
  cl_mem ensure(cl_context context, size_t bytes);
  cl_mem get() const { return memory_.get(); }

 private:
  ClMem memory_;
  size_t bytes_ = 0;
};

// Blocking upload of `bytes` from host memory.
void uploadBytes(cl_command_queue queue, cl_mem buffer, const void* data, size_t bytes);

}  // namespace nrv::renderer
