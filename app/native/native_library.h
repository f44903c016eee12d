// One opened native library file, and the lookup of its exports by name. The only place of
// the application that calls the platform's loader.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace nrv::native {

// The library file could not be opened; the message is the loader's text.
class NativeLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The library has no export of that name; the message is the loader's text.
class NativeExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder "bin" beside the running program, where the native libraries are installed.
std::filesystem::path programLibraryFolder();

class NativeLibrary {
 public:
  // Opens folder/lib<name>.so. The loader shares a module that is already loaded.
  static std::shared_ptr<NativeLibrary> open(const std::filesystem::path& folder,
                                             const std::string& name);

  ~NativeLibrary();
  NativeLibrary(const NativeLibrary&) = delete;
  NativeLibrary& operator=(const NativeLibrary&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The address of an export; throws NativeExportError when there is none.
  void* lookup(const char* exportName) const;

 private:
  NativeLibrary(std::filesystem::path path, void* handle)
      : path_(std::move(path)), handle_(handle) {}

  std::filesystem::path path_;
  void* handle_;
};

}  // namespace nrv::native
