// Setting kernel arguments in one call and launching 1-D and 2-D ranges.
#pragma once

#include "cl_call.h"

#include <cstddef>

namespace nrv::renderer {

namespace detail {

inline void setArgument(cl_kernel kernel, cl_uint index, cl_mem memory)
{
    checkCl(clSetKernelArg(kernel, index, sizeof(cl_mem), &memory), "clSetKernelArg");
}

template <typename Value>
void setArgument(cl_kernel kernel, cl_uint index, const Value& value)
{
    checkCl(clSetKernelArg(kernel, index, sizeof(Value), &value), "clSetKernelArg");
}

} // namespace detail

// Arguments in kernel order; a null cl_mem passes a null pointer.
template <typename... Arguments>
void setKernelArguments(cl_kernel kernel, const Arguments&... arguments)
{
    cl_uint index = 0;
    (detail::setArgument(kernel, index++, arguments), ...);
}

inline void launch(cl_command_queue queue, cl_kernel kernel, size_t width, size_t height = 1)
{
    if (width == 0 || height == 0) {
        return;
    }
    const size_t global[2] = {width, height};
    checkCl(clEnqueueNDRangeKernel(queue, kernel, height > 1 ? 2 : 1, nullptr, global, nullptr, 0, nullptr, nullptr),
            "clEnqueueNDRangeKernel");
}

} // namespace nrv::renderer
