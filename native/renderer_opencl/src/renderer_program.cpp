/*
 * Compiles the kernel source for the chosen device and hands out kernels and queues made from the
 * result. Building runs in a fixed order: device, source text, context, compile, then a trial
 * creation of each required kernel. A failure at one of these steps leaves as an exception, so a
 * caller never holds a half-built program.
 */
#include "renderer_program.h"

#include "kernel_file.h"
#include "pass_timer.h"
#include "renderer_error.h"

#include <array>
#include <chrono>

namespace nrv::renderer {
namespace {

// Every kernel the renderer calls; a program without one of them is refused at load.
constexpr std::array requiredKernels = {
    "renderFrame",    "renderRows",        "accumulateWaveforms", "mergeWaveformBands",
    "colorWaveforms", "colorSquareScopes", "applyPeaking",        "copyFrame",
    "readPixel",      "renderThumbnail",
};

// Asks twice, first for the size and then for the text. An empty result means that the size query
// failed or that there is no log.
std::string buildLog(cl_program program, cl_device_id device) {
  size_t size = 0;
  if (clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) !=
          CL_SUCCESS ||
      size == 0) {
    return {};
  }
  std::string log(size, '\0');
  clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
  // OpenCL counts the terminating null in the size, so it has to be cut off along with trailing
  // line breaks before the text joins a message.
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) {
    log.pop_back();
  }
  return log;
}

ClProgram compile(cl_context context, const DeviceChoice& choice, const std::string& source) {
  const cl_device_id device = choice.device;
  // CPU devices get software prefetching (a processor builtin other compilers may lack).
  const char* options = choice.isCpu ? "-cl-std=CL1.2 -DNRV_CPU_DEVICE=1" : "-cl-std=CL1.2";
  const char* text = source.c_str();
  const size_t length = source.size();
  cl_int status = CL_SUCCESS;
  ClProgram program(clCreateProgramWithSource(context, 1, &text, &length, &status));
  checkCl(status, "clCreateProgramWithSource");
  // Without a callback this call returns only when the build is over, so the time measured in
  // build() covers the whole compile.
  status = clBuildProgram(program.get(), 1, &device, options, nullptr, nullptr);
  if (status != CL_SUCCESS) {
    const std::string log = buildLog(program.get(), device);
    fail(nrv_rocl_res_kernel_not_built, std::string("The kernel file did not build (") +
                                            clStatusName(status) + "):\n" +
                                            (log.empty() ? "(no build log)" : log));
  }
  return program;
}

}  // namespace

// Members are destroyed in reverse order of declaration, so the program goes before the context it
// was created in.
RendererProgram::RendererProgram(DeviceChoice device, ClContext context, ClProgram program,
                                 std::string description)
    : device_(std::move(device)),
      description_(std::move(description)),
      context_(std::move(context)),
      program_(std::move(program)) {}

std::shared_ptr<const RendererProgram> RendererProgram::build() {
  DeviceChoice device = chooseDevice();
  const auto path = kernelFilePath();
  const std::string source = readKernelFile(path);

  cl_int status = CL_SUCCESS;
  // Pairs of key and value, closed by a zero.
  const cl_context_properties properties[] = {
      CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(device.platform), 0};
  ClContext context(clCreateContext(properties, 1, &device.device, nullptr, nullptr, &status));
  checkCl(status, "clCreateContext");

  const auto started = std::chrono::steady_clock::now();
  ClProgram program = compile(context.get(), device, source);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);

  // Has to be composed before the constructor call below, which moves device away.
  std::string description = "Built " + path.string() + " for " + device.name + " in " +
                            std::to_string(took.count()) + " ms; frames and images are " +
                            (device.usesHostMemoryInPlace ? "used in place." : "copied.");
  // std::make_shared cannot reach the private constructor.
  std::shared_ptr<const RendererProgram> built(new RendererProgram(
      std::move(device), std::move(context), std::move(program), std::move(description)));
  // Each kernel is created and dropped at once, so a missing name shows up here and not in the
  // middle of a render.
  for (const char* name : requiredKernels) {
    built->createKernel(name);
  }
  return built;
}

ClKernel RendererProgram::createKernel(const char* name) const {
  cl_int status = CL_SUCCESS;
  ClKernel kernel(clCreateKernel(program_.get(), name, &status));
  if (status == CL_INVALID_KERNEL_NAME) {
    fail(nrv_rocl_res_kernel_not_found,
         std::string("The kernel file has no kernel \"") + name + "\".");
  }
  checkCl(status, "clCreateKernel");
  return kernel;
}

ClQueue RendererProgram::createQueue() const {
  cl_int status = CL_SUCCESS;
  // Profiling is fixed when a queue is created; switching it on later needs a new queue.
  const cl_command_queue_properties properties =
      PassTimer::enabled() ? CL_QUEUE_PROFILING_ENABLE : 0;
  ClQueue queue(clCreateCommandQueue(context_.get(), device_.device, properties, &status));
  checkCl(status, "clCreateCommandQueue");
  return queue;
}

}  // namespace nrv::renderer
