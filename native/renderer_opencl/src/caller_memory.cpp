#include "caller_memory.h"

#include "renderer_error.h"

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
    for (Output& output : outputs_) {
        if (output.image == nullptr) {
            continue;
        }
        if (!inPlace_) {
            checkCl(clEnqueueReadBuffer(queue, output.staging.get(), CL_FALSE, 0, output.bytes, output.image, 0,
                                        nullptr, nullptr),
                    "clEnqueueReadBuffer", nrv_rocl_res_failed_to_fill_buffer);
            continue;
        }
        // Mapping is what makes the device's writes visible in the caller's memory.
        cl_int status = CL_SUCCESS;
        void* mapped = clEnqueueMapBuffer(queue, output.wrapped.get(), CL_TRUE, CL_MAP_READ, 0, output.bytes, 0,
                                          nullptr, nullptr, &status);
        checkCl(status, "clEnqueueMapBuffer", nrv_rocl_res_failed_to_fill_buffer);
        if (mapped != output.image) {
            std::memcpy(output.image, mapped, output.bytes);
        }
        checkCl(clEnqueueUnmapMemObject(queue, output.wrapped.get(), mapped, 0, nullptr, nullptr),
                "clEnqueueUnmapMemObject", nrv_rocl_res_failed_to_fill_buffer);
    }
    checkCl(clFinish(queue), "clFinish", nrv_rocl_res_failed_to_fill_buffer);
}

} // namespace nrv::renderer
