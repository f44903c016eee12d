/*
 * Wraps dlopen, dlsym and dlclose so that failures to open or find something become exceptions
 * carrying the loader's own text. open returns a shared owner of the handle, lookup works on that
 * handle, and the destructor closes it, so addresses from lookup must not be used once the last
 * owner is gone.
 */
#include "native/native_library.h"

#include <dlfcn.h>

#include <mutex>
#include <system_error>

namespace nrv::native {
namespace {

// dlerror's text belongs to the calling thread and is cleared by each read.
std::string loaderText(const char* fallback) {
  const char* text = dlerror();
  return text != nullptr ? text : fallback;
}

}  // namespace

std::filesystem::path programLibraryFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without a readable link the folder is relative to the current directory.
  if (error) return std::filesystem::path("bin");
  return program.parent_path() / "bin";
}

std::shared_ptr<NativeLibrary> NativeLibrary::open(const std::filesystem::path& folder,
                                                   const std::string& name) {
  const std::filesystem::path path = folder / ("lib" + name + ".so");
  // Discards an older error, so that the text read after a failure belongs to this call.
  dlerror();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr)
    throw NativeLibraryError(loaderText(("cannot open " + path.string()).c_str()));
  return std::shared_ptr<NativeLibrary>(new NativeLibrary(path, handle));
}

NativeLibrary::~NativeLibrary() { dlclose(handle_); }

void* NativeLibrary::lookup(const char* exportName) const {
  dlerror();
  void* address = dlsym(handle_, exportName);
  if (address == nullptr) {
    throw NativeExportError(
        loaderText((path_.string() + ": undefined symbol: " + exportName).c_str()));
  }
  return address;
}

}  // namespace nrv::native
