// LoadProgram's answers for a missing, broken or incomplete kernel file and for a missing
// device, each on a fresh copy of the library with its own kernel file beside it.
#include "library_copy.h"
#include "renderer_test_support.h"

// Runs LoadProgram on separate copies of the library, each with a chosen kernel text beside it or
// none, and checks the result code and often the log. The messages collect in one string under a
// mutex; takeLog empties it before the call under test, so older text cannot satisfy a search. The
// device tests set NRV_OPENCL_DEVICE before they make their copy.
#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>
#include <stdlib.h>
#include <unistd.h>

#include <mutex>

namespace nrv::renderer::testing {
namespace {

std::mutex logMutex;
std::string logText;  // guarded by logMutex

void keepLog(RendererLogEntry entry) {
  std::lock_guard lock(logMutex);
  logText += std::string(entry.text) + "\n";
}

std::string takeLog() {
  std::lock_guard lock(logMutex);
  return std::exchange(logText, {});
}

// Asks OpenCL directly, without the library under test. The first call only counts the platforms,
// so that the vector can be sized for the second.
bool machineHasGpu() {
  cl_uint platformCount = 0;
  if (clGetPlatformIDs(0, nullptr, &platformCount) != CL_SUCCESS || platformCount == 0) {
    return false;
  }
  std::vector<cl_platform_id> platforms(platformCount);
  clGetPlatformIDs(platformCount, platforms.data(), nullptr);
  for (cl_platform_id platform : platforms) {
    cl_uint devices = 0;
    // A platform without a GPU answers with an error code rather than a count of 0, so a failure
    // here just moves on to the next platform.
    if (clGetDeviceIDs(platform, CL_DEVICE_TYPE_GPU, 0, nullptr, &devices) == CL_SUCCESS &&
        devices > 0) {
      return true;
    }
  }
  return false;
}

// Sets an environment variable for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
  ~ScopedEnvironment() { unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
};

struct KernelFileCase {
  const char* name;
  // No value means no kernel file, and an empty string means an empty one; LoadProgram answers
  // both alike.
  std::optional<std::string> kernelText;
  nrv_rocl_result_e expected;
  // A fragment that must occur somewhere in the log, not the whole message.
  const char* logged;
};

TEST(KernelFile, LoadProgramNamesWhatIsWrongWithTheKernelFile) {
  const KernelFileCase cases[] = {
      {"missing", std::nullopt, nrv_rocl_res_missing_kernel_source, "Cannot read the kernel file"},
      {"empty", std::string(), nrv_rocl_res_missing_kernel_source, "Cannot read the kernel file"},
      {"does not compile",
       std::string("__kernel void renderRows(__global int* a) { a[0] = undefinedName; }"),
       nrv_rocl_res_kernel_not_built, "undefinedName"},
      {"lacks kernels", std::string("__kernel void renderRows(__global int* a) { a[0] = 1; }"),
       nrv_rocl_res_kernel_not_found, "has no kernel \""},
      {"the real one", builtKernelText(), nrv_rocl_res_ok, "is ready"},
  };
  for (const KernelFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryCopy library(c.kernelText);
    ASSERT_NE(library.loadProgram(), nullptr);
    library.setCallbacks()(keepLog, nullptr);
    takeLog();
    EXPECT_EQ(library.loadProgram()(0), c.expected);
    const std::string log = takeLog();
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    // After a failed load the copy must refuse to render as if LoadProgram had never been called.
    if (c.expected != nrv_rocl_res_ok) {
      Images images = Images::all(2, 1);
      const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 2, 1, {}, {100, 128, 128});
      EXPECT_EQ(library.renderPipeline()(0, frame.data(), FrameSize{2, 1}, nrv_rocl_pixfmt_uyvy_422,
                                         images.buffers(), 0, MaskRect{}, PeakingSettings{},
                                         ZebraSettings{}),
                nrv_rocl_res_kernel_not_loaded);
    }
  }
}

TEST(KernelFile, IsFoundBesideTheLibraryWhateverTheWorkingDirectory) {
  LibraryCopy library(builtKernelText());
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  // From the root folder, a kernel path relative to the working directory would miss the file.
  ASSERT_EQ(chdir("/"), 0);
  const nrv_rocl_result_e result = library.loadProgram()(1);
  // The working directory belongs to the whole process, so it is put back before the result is
  // checked.
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_EQ(result, nrv_rocl_res_ok);
}

TEST(DeviceChoice, AForcedDeviceKindThatIsMissingMeansNoDevice) {
  if (machineHasGpu()) {
    GTEST_SKIP() << "this machine has a GPU";
  }
  for (const char* wanted : {"gpu", "tpu"}) {
    SCOPED_TRACE(wanted);
    // Declared before the library copy, so the variable is set before the copy is made and
    // outlives it.
    ScopedEnvironment device("NRV_OPENCL_DEVICE", wanted);
    LibraryCopy library(builtKernelText());
    EXPECT_EQ(library.loadProgram()(0), nrv_rocl_res_no_device_selected);
  }
}

TEST(DeviceChoice, TheCpuCanBeForced) {
  ScopedEnvironment device("NRV_OPENCL_DEVICE", "cpu");
  LibraryCopy library(builtKernelText());
  library.setCallbacks()(keepLog, nullptr);
  takeLog();
  EXPECT_EQ(library.loadProgram()(0), nrv_rocl_res_ok);
  EXPECT_NE(takeLog().find("Built "), std::string::npos);
}

}  // namespace
}  // namespace nrv::renderer::testing
