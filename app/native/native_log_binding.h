// The binding base of every native library: the opened library and its seven log exports.
// A library's own binding derives from it and adds its exports; each thread that calls a
// library builds a binding of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "native/native_export.h"
#include "nrv_native_log/native_log_records.h"

namespace nrv::native {

class NativeLogBinding {
 public:
  // Opens folder/lib<name>.so; throws NativeLibraryError.
  NativeLogBinding(const std::filesystem::path& folder, const std::string& name)
      : NativeLogBinding(NativeLibrary::open(folder, name)) {}
  explicit NativeLogBinding(std::shared_ptr<const NativeLibrary> library)
      : library_(std::move(library)) {}

  const std::shared_ptr<const NativeLibrary>& library() const { return library_; }

 private:
  std::shared_ptr<const NativeLibrary> library_;

 public:
  NativeExport<void(NativeLogCallback, NativeLogCallback)> setLogCallbacks{library_,
                                                                           "setLogCallbacks"};
  NativeExport<std::uint64_t()> getUtf8LogQueueSize{library_, "getUtf8LogQueueSize"};
  NativeExport<std::uint64_t()> getUtf16LogQueueSize{library_, "getUtf16LogQueueSize"};
  NativeExport<bool(NativeLogEntry*)> popUtf8LogEntry{library_, "popUtf8LogEntry"};
  NativeExport<bool(NativeLogEntry*)> popUtf16LogEntry{library_, "popUtf16LogEntry"};
  NativeExport<void(char*)> deleteCharArray{library_, "deleteCharArray"};
  NativeExport<void(char16_t*)> deleteWCharArray{library_, "deleteWCharArray"};
};

}  // namespace nrv::native
