/*
 * Finds the OpenCL device to render on and records what the renderer needs to know about it. The
 * environment restricts the kind, then the platforms are searched for a GPU and, failing that, a
 * CPU. The driver's environment has to be prepared before the first OpenCL call, which is why
 * listing the platforms does that itself. Finding nothing ends in an exception, never in an empty
 * choice.
 */
#include "device_choice.h"

#include "driver_threads.h"
#include "kernel_cache.h"
#include "renderer_error.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace nrv::renderer {
namespace {

enum class WantedKind { any, gpu, cpu };

// Unset and empty both mean no restriction. The comparison is case-sensitive, and any other text,
// "GPU" included, throws instead of quietly picking some device.
WantedKind wantedKind() {
  const char* value = std::getenv("NRV_OPENCL_DEVICE");
  if (value == nullptr || *value == '\0') {
    return WantedKind::any;
  }
  const std::string_view text(value);
  if (text == "gpu") {
    return WantedKind::gpu;
  }
  if (text == "cpu") {
    return WantedKind::cpu;
  }
  fail(nrv_rocl_res_no_device_selected,
       "NRV_OPENCL_DEVICE must be \"gpu\" or \"cpu\", not \"" + std::string(text) + "\".");
}

// Reads a text property through `query(size, value, sizeReturned)`; empty when unknown.
template <typename Query>
std::string infoText(Query query) {
  // Asked twice: first for the size alone, then for the text.
  size_t size = 0;
  if (query(0, nullptr, &size) != CL_SUCCESS || size == 0) {
    return {};
  }
  std::string text(size, '\0');
  if (query(size, text.data(), nullptr) != CL_SUCCESS) {
    return {};
  }
  // The reported size counts the terminating zero, so "GPU" arrives as 4 bytes. Cutting at the
  // first zero keeps it out of the joined name.
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  return text;
}

// T must be the exact type OpenCL defines for the property, as a size that is too small makes the
// query fail and yields the fallback.
template <typename T>
T deviceValue(cl_device_id device, cl_device_info what, T fallback) {
  T value{};
  return clGetDeviceInfo(device, what, sizeof(value), &value, nullptr) == CL_SUCCESS ? value
                                                                                     : fallback;
}

// Only the exact text "0" turns this off; unset or empty leaves it on.
bool inPlaceAllowed() {
  const char* value = std::getenv("NRV_OPENCL_ZERO_COPY");
  return value == nullptr || std::string_view(value) != "0";
}

std::vector<cl_platform_id> platforms() {
  keepDriverWorkersOnTheirCores();  // read by the driver when it starts, at the first call
  prepareDriverKernelCache();
  cl_uint count = 0;
  // No ICD or no platform: both mean there is no device to choose.
  if (clGetPlatformIDs(0, nullptr, &count) != CL_SUCCESS || count == 0) {
    return {};
  }
  std::vector<cl_platform_id> list(count);
  if (clGetPlatformIDs(count, list.data(), nullptr) != CL_SUCCESS) {
    return {};
  }
  return list;
}

// Takes the first platform, in the driver's order, whose first device of this type qualifies.
std::optional<DeviceChoice> firstDevice(cl_device_type type) {
  for (cl_platform_id platform : platforms()) {
    cl_device_id device = nullptr;
    cl_uint found = 0;
    // A platform without such a device reports an error status, which here just means trying the
    // next one.
    if (clGetDeviceIDs(platform, type, 1, &device, &found) != CL_SUCCESS || found == 0) {
      continue;
    }
    // The kernels write pixels as little-endian words.
    if (deviceValue<cl_bool>(device, CL_DEVICE_ENDIAN_LITTLE, CL_FALSE) != CL_TRUE) {
      continue;
    }
    DeviceChoice choice;
    choice.platform = platform;
    choice.device = device;
    const std::string deviceName = infoText([&](size_t size, void* value, size_t* returned) {
      return clGetDeviceInfo(device, CL_DEVICE_NAME, size, value, returned);
    });
    const std::string platformName = infoText([&](size_t size, void* value, size_t* returned) {
      return clGetPlatformInfo(platform, CL_PLATFORM_NAME, size, value, returned);
    });
    choice.name = deviceName + " (" + platformName + ")";
    // The type is a bit field that may carry further bits such as the default-device flag, so the
    // CPU bit is tested by itself.
    choice.isCpu =
        (deviceValue<cl_device_type>(device, CL_DEVICE_TYPE, 0) & CL_DEVICE_TYPE_CPU) != 0;
    // When the property can't be read the answer is no, which selects the copying path that needs
    // no shared memory.
    choice.usesHostMemoryInPlace =
        deviceValue<cl_bool>(device, CL_DEVICE_HOST_UNIFIED_MEMORY, CL_FALSE) == CL_TRUE &&
        inPlaceAllowed();
    choice.computeUnits =
        std::max<cl_uint>(1, deviceValue<cl_uint>(device, CL_DEVICE_MAX_COMPUTE_UNITS, 1));
    return choice;
  }
  return std::nullopt;
}

}  // namespace

DeviceChoice chooseDevice() {
  const WantedKind kind = wantedKind();
  std::optional<DeviceChoice> choice;
  // With no restriction both searches may run, and the CPU one only if no GPU was found.
  if (kind != WantedKind::cpu) {
    choice = firstDevice(CL_DEVICE_TYPE_GPU);
  }
  if (!choice && kind != WantedKind::gpu) {
    choice = firstDevice(CL_DEVICE_TYPE_CPU);
  }
  removeDriverProbeFiles();  // the driver has started its devices by now
  if (!choice) {
    const char* wanted =
        kind == WantedKind::gpu ? "GPU" : (kind == WantedKind::cpu ? "CPU" : "GPU or CPU");
    std::string message = std::string("No OpenCL ") + wanted + " device found.";
    // The driver starts no device at all when it has nowhere to keep its kernels.
    if (const std::string& cacheProblem = prepareDriverKernelCache().problem;
        !cacheProblem.empty()) {
      message += " " + cacheProblem;
    }
    fail(nrv_rocl_res_no_device_selected, message);
  }
  return *choice;
}

}  // namespace nrv::renderer
