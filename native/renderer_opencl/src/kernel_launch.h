// Setting kernel arguments in one call and launching 1-D and 2-D ranges.
#pragma once

#include "cl_call.h"

#include <cstddef>

namespace nrv::renderer {

namespace detail {

inline void setArgument(cl_kernel kernel, cl_uint index, cl_mem memory) {
  checkCl(clSetKernelArg(kernel, index, sizeof(cl_mem), &memory), "clSetKernelArg");
}

template <typename Value>
void setArgument(cl_kernel kernel, cl_uint index, const Value& value) {
  checkCl(clSetKernelArg(kernel, index, sizeof(Value), &value), "clSetKernelArg");
}

}  // namespace detail

// Arguments in kernel order; a null cl_mem passes a null pointer.
template <typename... Arguments>
void setKernelArguments(cl_kernel kernel, const Arguments&... arguments) {
  cl_uint index = 0;
  (detail::setArgument(kernel, index++, arguments), ...);
}

enum class WorkGroups {
  rowsOf64,  // data-parallel kernels: groups of 64 along the first index, the range padded
             // up to a multiple (the kernels skip work-items past their image)
  ofOne,     // kernels whose work-items each own a slice of histograms and walk many pixels
};

// `groups` matters on CPU devices, which run a work-group on one thread: left to the
// driver, a few dozen histogram owners share one group and run one after another, and a
// pixel kernel is cut into thousands of tiny groups, each with its own start-up cost.
struct Range {
  size_t width;
  size_t height = 1;
  size_t depth = 1;
};

// `event`, when not null, receives the launch's event (for timing).
inline void launch(cl_command_queue queue, cl_kernel kernel, Range range,
                   WorkGroups groups = WorkGroups::rowsOf64, cl_event* event = nullptr) {
  if (range.width == 0 || range.height == 0 || range.depth == 0) {
    return;
  }
  constexpr size_t rowGroup = 64;
  const bool ofOne = groups == WorkGroups::ofOne;
  const size_t width = ofOne ? range.width : (range.width + rowGroup - 1) / rowGroup * rowGroup;
  const size_t global[3] = {width, range.height, range.depth};
  const size_t local[3] = {ofOne ? 1 : rowGroup, 1, 1};
  const cl_uint dimensions = range.depth > 1 ? 3 : (range.height > 1 ? 2 : 1);
  checkCl(
      clEnqueueNDRangeKernel(queue, kernel, dimensions, nullptr, global, local, 0, nullptr, event),
      "clEnqueueNDRangeKernel");
}

}  // namespace nrv::renderer
