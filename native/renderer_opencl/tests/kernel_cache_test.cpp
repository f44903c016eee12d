// Where the OpenCL driver keeps compiled kernels. A home folder that cannot hold the driver's
// cache must not look like a machine without OpenCL: the library gives the driver a private
// folder in the temporary folder instead, says what is wrong when no folder can be written,
// and leaves none of the driver's empty probe files behind. Each case runs in a child process
// of its own, so the driver starts afresh under that child's environment.
#include "nrv_renderer_opencl.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string logged;

void keepLog(RendererLogEntry entry) { logged += std::string(entry.text) + "\n"; }

enum ChildResult {
  asExpected = 0,
  notLoaded = 1,
  loaded = 2,
  wrongFolder = 3,
  probeLeft = 4,
  noCause = 5
};

// A folder kept between runs, so the driver compiles the kernels once per build folder, not
// once per run of the test.
fs::path lastingTemporaryFolder() {
  const char* build = std::getenv("NRV_BUILD_DIR");
  const fs::path folder = fs::path(build != nullptr ? build : fs::temp_directory_path().string()) /
                          "kernel-cache-test-tmp";
  fs::create_directories(folder);
  return folder;
}

// Runs in the child: the environment of a home folder that cannot hold a cache.
void useUnwritableHome(const char* temporaryFolder) {
  unsetenv("POCL_CACHE_DIR");
  unsetenv("XDG_CACHE_HOME");
  setenv("HOME", "/dev/null", 1);  // a file: no folder can be made below it, not even by root
  setenv("TMPDIR", temporaryFolder, 1);
}

bool hasProbeFile(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("tempfile_", 0) == 0) {
      return true;
    }
  }
  return false;
}

TEST(KernelCache, AHomeThatCannotHoldTheCacheUsesAPrivateTemporaryFolder) {
  const fs::path temporary = lastingTemporaryFolder();
  EXPECT_EXIT(
      {
        useUnwritableHome(temporary.c_str());
        setLogCallbacks(keepLog, nullptr);
        if (LoadProgram(0) != nrv_rocl_res_ok) {
          std::fputs(logged.c_str(), stderr);
          std::_Exit(notLoaded);
        }
        const fs::path expected = temporary / ("norvanta-pocl-" + std::to_string(getuid()));
        const char* chosen = std::getenv("POCL_CACHE_DIR");
        if (chosen == nullptr || fs::path(chosen) != expected) {
          std::_Exit(wrongFolder);
        }
        std::_Exit(hasProbeFile(expected) ? probeLeft : asExpected);
      },
      ::testing::ExitedWithCode(asExpected), "");
}

TEST(KernelCache, WhenNoFolderCanBeWrittenTheFailureSaysSo) {
  EXPECT_EXIT(
      {
        useUnwritableHome("/dev/null");
        setLogCallbacks(keepLog, nullptr);
        if (LoadProgram(0) != nrv_rocl_res_no_device_selected) {
          std::_Exit(loaded);
        }
        std::fputs(logged.c_str(), stderr);
        const bool named =
            logged.find("kernel cache folder cannot be written") != std::string::npos &&
            logged.find("/dev/null/.cache/pocl/kcache") != std::string::npos;
        std::_Exit(named ? asExpected : noCause);
      },
      ::testing::ExitedWithCode(asExpected),
      "No OpenCL GPU or CPU device found\\. The OpenCL runtime's kernel cache");
}

}  // namespace
