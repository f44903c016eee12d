// Picking the OpenCL device: a GPU when one is present, else a CPU device.
// NRV_OPENCL_DEVICE=gpu|cpu restricts the choice to that kind. Both variables are read once,
// when the program is built.
#pragma once

#include "cl_call.h"

#include <string>

namespace nrv::renderer {

struct DeviceChoice {
  cl_platform_id platform = nullptr;
  cl_device_id device = nullptr;
  std::string name;  // "<device> (<platform>)"
  bool isCpu = false;
  // Use the caller's memory in place: the device shares host memory (CPU devices,
  // integrated GPUs) and NRV_OPENCL_ZERO_COPY is not "0".
  bool usesHostMemoryInPlace = false;
  cl_uint computeUnits = 1;
};

// Throws RendererError(no_device_selected) when no device of the wanted kind exists.
DeviceChoice chooseDevice();

}  // namespace nrv::renderer
