// Checked OpenCL calls and owning handles. Every handle has exactly one owner and is
// released through the OpenCL release function of its kind.
#pragma once

#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include "nrv_renderer_opencl.h"

#include <memory>
#include <string>
#include <type_traits>

namespace nrv::renderer {

// The symbolic name of an OpenCL status ("CL_OUT_OF_RESOURCES"), or "unknown".
const char* clStatusName(cl_int status);

// Throws a RendererError(cl_error) naming the call when status is not CL_SUCCESS.
void checkCl(cl_int status, const char* call);

// As checkCl, with a result code of the caller's choosing.
void checkCl(cl_int status, const char* call, nrv_rocl_result_e code);

template <typename Handle, cl_int (*Release)(Handle)>
struct ClRelease {
  void operator()(Handle handle) const {
    if (handle != nullptr) {
      Release(handle);
    }
  }
};

template <typename Handle, cl_int (*Release)(Handle)>
using ClOwned = std::unique_ptr<std::remove_pointer_t<Handle>, ClRelease<Handle, Release>>;

using ClContext = ClOwned<cl_context, clReleaseContext>;
using ClQueue = ClOwned<cl_command_queue, clReleaseCommandQueue>;
using ClProgram = ClOwned<cl_program, clReleaseProgram>;
using ClKernel = ClOwned<cl_kernel, clReleaseKernel>;
using ClMem = ClOwned<cl_mem, clReleaseMemObject>;
using ClEvent = ClOwned<cl_event, clReleaseEvent>;

// Waits for a queue when it goes out of scope, so no command still touches memory the
// caller is about to free or reuse, whichever way the scope is left.
class QueueDrain {
 public:
  explicit QueueDrain(cl_command_queue queue) : queue_(queue) {}
  ~QueueDrain() { clFinish(queue_); }
  QueueDrain(const QueueDrain&) = delete;
  QueueDrain& operator=(const QueueDrain&) = delete;

 private:
  cl_command_queue queue_;
};

}  // namespace nrv::renderer
