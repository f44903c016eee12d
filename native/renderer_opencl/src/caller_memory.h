// The caller's frame and output images as OpenCL buffers, for one render.
//
// On devices that share host memory (CPU devices, integrated GPUs) the caller's memory is
// used in place: no upload and no read-back copy. Elsewhere the frame is uploaded into a
// device buffer kept across frames and each image is read straight into the caller's
// buffer (DeviceChoice::usesHostMemoryInPlace chooses).
#pragma once

#include "cl_call.h"
#include "device_buffer.h"

#include <array>
#include <cstddef>

namespace nrv::renderer {

class CallerMemory {
 public:
  static constexpr size_t maxOutputs = 10;

  CallerMemory(cl_context context, bool inPlace);

  bool inPlace() const { return inPlace_; }

  // Forgets the previous render's bindings.
  void begin();
  // The frame for reading. The caller's memory must stay valid until deliver() returns.
  cl_mem bindInput(const void* frame, size_t bytes, cl_command_queue queue);
  // Output `slot` (0..maxOutputs-1); null `image` gives a null buffer.
  cl_mem bindOutput(size_t slot, void* image, size_t bytes);
  // The launch that last writes each output, in slot order; null where none is known.
  using Producers = std::array<ClEvent, maxOutputs>;

  // Makes every bound output's pixels visible in the caller's memory and waits for both
  // queues. In place, an output with a producer is mapped on `deliveryQueue` as soon as
  // that launch is done, while `queue` still runs later launches; the others are mapped
  // behind everything on `queue`. Throws RendererError(failed_to_fill_buffer) when that
  // fails.
  void deliver(cl_command_queue queue, cl_command_queue deliveryQueue, const Producers& producers);
  // The same with every map behind everything on `queue`.
  void deliver(cl_command_queue queue) { deliver(queue, queue, Producers{}); }

 private:
  struct Output {
    void* image = nullptr;
    size_t bytes = 0;
    ClMem wrapped;         // in place: the caller's memory
    DeviceBuffer staging;  // otherwise: kept across frames
  };

  cl_context context_;
  bool inPlace_;
  ClMem wrappedInput_;
  DeviceBuffer stagingInput_;
  std::array<Output, maxOutputs> outputs_;
};

}  // namespace nrv::renderer
