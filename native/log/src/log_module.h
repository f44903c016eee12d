#pragma once
// The log module of one library: its two channels and the callback table keyed by the
// operating system's thread id. Made on first use, destroyed when the library is unloaded.

#include <cstdint>
#include <shared_mutex>
#include <unordered_map>

#include "log_channel.h"
#include "nrv_native_log/native_log_abi.h"

namespace nrv::native {

struct LogCallbacks {
  NativeLogCallback utf8 = nullptr;
  NativeLogCallback utf16 = nullptr;
};

class LogModule {
 public:
  static LogModule& instance();

  LogChannel<char>& utf8Channel() { return utf8_; }
  LogChannel<char16_t>& utf16Channel() { return utf16_; }

  void setCallbacksOfThisThread(LogCallbacks callbacks);
  void clearAllCallbacks();
  LogCallbacks callbacksOfThisThread() const;

 private:
  LogChannel<char> utf8_;
  LogChannel<char16_t> utf16_;
  // Read by every logging thread, changed by the registering calls.
  mutable std::shared_mutex callbacksMutex_;
  std::unordered_map<std::uint32_t, LogCallbacks> callbacks_;
};

}  // namespace nrv::native
