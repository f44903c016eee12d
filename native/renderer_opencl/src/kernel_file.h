// The kernel file ships beside the library; it is found from the library's own path, so
// the working directory of the application does not matter.
#pragma once

#include <filesystem>
#include <string>

namespace nrv::renderer {

inline constexpr const char* kernelFileName = "nrv_renderer_opencl_program.cl";

// Folder of the loaded library + kernelFileName.
std::filesystem::path kernelFilePath();

// The file's text; throws RendererError(missing_kernel_source) when it cannot be read.
std::string readKernelFile(const std::filesystem::path& path);

}  // namespace nrv::renderer
