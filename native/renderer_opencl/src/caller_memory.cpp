#include "caller_memory.h"

#include "renderer_error.h"

#include <array>
#include <cstring>

namespace nrv::renderer {
namespace {

ClMem wrap(cl_context context, cl_mem_flags access, void* memory, size_t bytes) {
  cl_int status = CL_SUCCESS;
  ClMem buffer(clCreateBuffer(context, access | CL_MEM_USE_HOST_PTR, bytes, memory, &status));
  checkCl(status, "clCreateBuffer");
  return buffer;
}

void finishBoth(cl_command_queue queue, cl_command_queue deliveryQueue) {
  if (deliveryQueue != queue) {
    checkCl(clFinish(deliveryQueue), "clFinish", nrv_rocl_res_failed_to_fill_buffer);
  }
  checkCl(clFinish(queue), "clFinish", nrv_rocl_res_failed_to_fill_buffer);
}

}  // namespace

CallerMemory::CallerMemory(cl_context context, bool inPlace)
    : context_(context), inPlace_(inPlace) {}

void CallerMemory::begin() {
  wrappedInput_.reset();
  for (Output& output : outputs_) {
    output.image = nullptr;
    output.bytes = 0;
    output.wrapped.reset();
  }
}

cl_mem CallerMemory::bindInput(const void* frame, size_t bytes, cl_command_queue queue) {
  if (inPlace_) {
    // Read only: the device never writes through this buffer.
    wrappedInput_ = wrap(context_, CL_MEM_READ_ONLY, const_cast<void*>(frame), bytes);
    return wrappedInput_.get();
  }
  cl_mem buffer = stagingInput_.ensure(context_, bytes);
  checkCl(clEnqueueWriteBuffer(queue, buffer, CL_FALSE, 0, bytes, frame, 0, nullptr, nullptr),
          "clEnqueueWriteBuffer");
  return buffer;
}

cl_mem CallerMemory::bindOutput(size_t slot, void* image, size_t bytes) {
  Output& output = outputs_.at(slot);
  output.image = image;
  output.bytes = bytes;
  if (image == nullptr) {
    return nullptr;
  }
  if (inPlace_) {
    output.wrapped = wrap(context_, CL_MEM_READ_WRITE, image, bytes);
    return output.wrapped.get();
  }
  return output.staging.ensure(context_, bytes);
}

void CallerMemory::deliver(cl_command_queue queue, cl_command_queue deliveryQueue,
                           const Producers& producers) {
  // Mapping is what makes the device's writes visible in the caller's memory. Each wait
  // on a queue costs a round trip through the driver's scheduler, and so does each
  // command: the maps of images finished early run beside the launches still going.
  // Ending a read-only map writes nothing back, so a map that is the caller's own memory
  // is ended straight away, and one wait at the end covers both.
  std::array<void*, maxOutputs> copies{};  // maps that handed out a copy instead
  std::array<cl_command_queue, maxOutputs> mappedOn{};
  bool anyCopy = false;
  for (size_t slot = 0; slot < outputs_.size(); ++slot) {
    Output& output = outputs_[slot];
    if (output.image == nullptr) {
      continue;
    }
    if (!inPlace_) {
      checkCl(clEnqueueReadBuffer(queue, output.staging.get(), CL_FALSE, 0, output.bytes,
                                  output.image, 0, nullptr, nullptr),
              "clEnqueueReadBuffer", nrv_rocl_res_failed_to_fill_buffer);
      continue;
    }
    const cl_event producer = producers[slot].get();
    mappedOn[slot] = producer != nullptr ? deliveryQueue : queue;
    cl_int status = CL_SUCCESS;
    void* mapped = clEnqueueMapBuffer(mappedOn[slot], output.wrapped.get(), CL_FALSE, CL_MAP_READ,
                                      0, output.bytes, producer != nullptr ? 1 : 0,
                                      producer != nullptr ? &producer : nullptr, nullptr, &status);
    checkCl(status, "clEnqueueMapBuffer", nrv_rocl_res_failed_to_fill_buffer);
    if (mapped == output.image) {
      checkCl(clEnqueueUnmapMemObject(mappedOn[slot], output.wrapped.get(), mapped, 0, nullptr,
                                      nullptr),
              "clEnqueueUnmapMemObject", nrv_rocl_res_failed_to_fill_buffer);
    } else {
      copies[slot] = mapped;
      anyCopy = true;
    }
  }
  checkCl(clFlush(queue), "clFlush", nrv_rocl_res_failed_to_fill_buffer);
  if (anyCopy) {
    // The copies are filled once their queues have run up to them.
    finishBoth(queue, deliveryQueue);
    for (size_t slot = 0; slot < outputs_.size(); ++slot) {
      if (copies[slot] != nullptr) {
        std::memcpy(outputs_[slot].image, copies[slot], outputs_[slot].bytes);
        checkCl(clEnqueueUnmapMemObject(mappedOn[slot], outputs_[slot].wrapped.get(), copies[slot],
                                        0, nullptr, nullptr),
                "clEnqueueUnmapMemObject", nrv_rocl_res_failed_to_fill_buffer);
      }
    }
  }
  finishBoth(queue, deliveryQueue);
}

}  // namespace nrv::renderer
