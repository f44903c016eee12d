#include "caller_memory.h"

#include "renderer_error.h"

#include <array>
#include <cstring>

namespace nrv::renderer {
namespace {

ClMem wrap(cl_context context, cl_mem_flags access, void* memory, size_t bytes)
{
    cl_int status = CL_SUCCESS;
    ClMem buffer(clCreateBuffer(context, access | CL_MEM_USE_HOST_PTR, bytes, memory, &status));
    checkCl(status, "clCreateBuffer");
    return buffer;
}

} // namespace

CallerMemory::CallerMemory(cl_context context, bool inPlace)
    : context_(context), inPlace_(inPlace)
{
}

void CallerMemory::begin()
{
    wrappedInput_.reset();
    for (Output& output : outputs_) {
        output.image = nullptr;
        output.bytes = 0;
        output.wrapped.reset();
    }
}

cl_mem CallerMemory::bindInput(const void* frame, size_t bytes, cl_command_queue queue)
{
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

cl_mem CallerMemory::bindOutput(size_t slot, void* image, size_t bytes)
{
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

void CallerMemory::deliver(cl_command_queue queue)
{
    // Mapping is what makes the device's writes visible in the caller's memory. All maps go
    // in at once and the queue is waited for as few times as it can be: each wait costs a
    // round trip through the driver's scheduler.
    std::array<void*, maxOutputs> mapped{};
    bool allInPlace = true;
    for (size_t slot = 0; slot < outputs_.size(); ++slot) {
        Output& output = outputs_[slot];
        if (output.image == nullptr) {
            continue;
        }
        if (!inPlace_) {
            checkCl(clEnqueueReadBuffer(queue, output.staging.get(), CL_FALSE, 0, output.bytes, output.image, 0,
                                        nullptr, nullptr),
                    "clEnqueueReadBuffer", nrv_rocl_res_failed_to_fill_buffer);
            continue;
        }
        cl_int status = CL_SUCCESS;
        mapped[slot] = clEnqueueMapBuffer(queue, output.wrapped.get(), CL_FALSE, CL_MAP_READ, 0, output.bytes, 0,
                                          nullptr, nullptr, &status);
        checkCl(status, "clEnqueueMapBuffer", nrv_rocl_res_failed_to_fill_buffer);
        allInPlace = allInPlace && mapped[slot] == output.image;
    }
    if (!allInPlace) {
        // Some map handed out a copy: it is filled once the queue has run up to it.
        checkCl(clFinish(queue), "clFinish", nrv_rocl_res_failed_to_fill_buffer);
        for (size_t slot = 0; slot < outputs_.size(); ++slot) {
            if (mapped[slot] != nullptr && mapped[slot] != outputs_[slot].image) {
                std::memcpy(outputs_[slot].image, mapped[slot], outputs_[slot].bytes);
            }
        }
    }
    // Ending a read-only map writes nothing back, so when the maps are the caller's own memory
    // the unmaps can follow them at once, and one wait covers both.
    for (size_t slot = 0; slot < outputs_.size(); ++slot) {
        if (mapped[slot] != nullptr) {
            checkCl(clEnqueueUnmapMemObject(queue, outputs_[slot].wrapped.get(), mapped[slot], 0, nullptr, nullptr),
                    "clEnqueueUnmapMemObject", nrv_rocl_res_failed_to_fill_buffer);
        }
    }
    checkCl(clFinish(queue), "clFinish", nrv_rocl_res_failed_to_fill_buffer);
}

} // namespace nrv::renderer
