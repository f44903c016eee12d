#include "library_copy.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace nrv::renderer::testing {
namespace {

// The folder of the library this test program is linked with: the build's bin/.
std::filesystem::path builtBinFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LoadProgram), &info) == 0 || info.dli_fname == nullptr) {
    ADD_FAILURE() << "cannot locate the linked renderer library";
    return {};
  }
  return std::filesystem::canonical(info.dli_fname).parent_path();
}

}  // namespace

std::filesystem::path builtKernelFile() {
  return builtBinFolder() / "nrv_renderer_opencl_program.cl";
}

std::string builtKernelText() {
  std::ifstream file(builtKernelFile(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

LibraryCopy::LibraryCopy(const std::optional<std::string>& kernelText) {
  std::string pattern = (std::filesystem::temp_directory_path() / "nrv-renderer-XXXXXX").string();
  folder_ = mkdtemp(pattern.data());
  std::filesystem::copy_file(builtBinFolder() / "libnorvantapro_renderer_opencl.so",
                             folder_ / "libnorvantapro_renderer_opencl.so");
  if (kernelText) {
    std::ofstream(folder_ / "nrv_renderer_opencl_program.cl", std::ios::binary) << *kernelText;
  }
  handle_ = dlopen((folder_ / "libnorvantapro_renderer_opencl.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(handle_, nullptr) << dlerror();
}

LibraryCopy::~LibraryCopy() {
  // The copy stays loaded: its OpenCL objects live until the process ends (the library
  // never releases its driver objects on unload).
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void* LibraryCopy::symbol(const char* name) const {
  return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

}  // namespace nrv::renderer::testing
