/*
 * Reuses a buffer while it is large enough and otherwise replaces it.
 */
#include "device_buffer.h"

#include <algorithm>

namespace nrv::renderer {

cl_mem DeviceBuffer::ensure(cl_context context, size_t bytes) {
  bytes = std::max<size_t>(bytes, 1);
  if (memory_ && bytes <= bytes_) {
    return memory_.get();
  }
  // Released before allocating, so the device need not hold both. If allocation throws, the object
  // is left empty and the next call starts over.
  memory_.reset();
  bytes_ = 0;
  cl_int status = CL_SUCCESS;
  ClMem memory(clCreateBuffer(context, CL_MEM_READ_WRITE, bytes, nullptr, &status));
  checkCl(status, "clCreateBuffer");
  memory_ = std::move(memory);
  bytes_ = bytes;
  return memory_.get();
}

void uploadBytes(cl_command_queue queue, cl_mem buffer, const void* data, size_t bytes) {
  if (bytes > 0) {
    checkCl(clEnqueueWriteBuffer(queue, buffer, CL_TRUE, 0, bytes, data, 0, nullptr, nullptr),
            "clEnqueueWriteBuffer");
  }
}

}  // namespace nrv::renderer
