#include "kernel_file.h"

#include "renderer_error.h"

#include <dlfcn.h>

#include <fstream>
#include <sstream>

namespace nrv::renderer {
namespace {

// Any address inside this library. A hidden symbol, so the address cannot resolve into
// another copy of the library loaded in the same process.
const char libraryAnchor = 0;

}  // namespace

std::filesystem::path kernelFilePath() {
  Dl_info info{};
  if (dladdr(&libraryAnchor, &info) == 0 || info.dli_fname == nullptr) {
    fail(nrv_rocl_res_missing_kernel_source, "Cannot find the folder of the renderer library.");
  }
  return std::filesystem::path(info.dli_fname).parent_path() / kernelFileName;
}

std::string readKernelFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) {
    text << file.rdbuf();
  }
  if (!file || text.str().empty()) {
    fail(nrv_rocl_res_missing_kernel_source, "Cannot read the kernel file " + path.string() + ".");
  }
  return text.str();
}

}  // namespace nrv::renderer
