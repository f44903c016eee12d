#pragma once
// The camera library's log reaches the application's log by two roads: the UTF-16 callback,
// called inside the main thread's own library calls, and the log worker, which drains the
// library's UTF-16 queue every 100 ms and hands each entry to the main thread.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/concurrency/worker_thread.h"
#include "core/log/log_types.h"
#include "nrv_native_log/native_log_abi.h"

namespace nrv::input {

// Strict: an unlisted level throws ArgumentError "Unknown value for nrv_com_log_level_e: <n>".
core::LogLevel parseNativeLogLevel(std::uint8_t level);

// The text of a log entry (UTF-16 up to its first zero unit); none for a null text or a length
// of 0 or less.
std::optional<std::string> nativeLogText(const NativeLogEntry& entry);

// The UTF-16 callback handed to the camera library: logs the entry unchanged under the camera
// tag when it runs on the main thread, and drops it anywhere else.
void onCameraNativeLogUtf16(NativeLogEntry entry);

class CameraLogWorker {
 public:
  static constexpr std::chrono::milliseconds kPollPeriod{100};

  // Starts the worker "NRVPro Camera Log Isolate"; `onEnded` runs on the main thread once its
  // body has returned (also when the library could not be opened there).
  CameraLogWorker(std::filesystem::path libraryFolder, std::function<void()> onEnded);
  ~CameraLogWorker();

  // Asks the worker to end; it does so at its next poll.
  void requestEnd();
  bool isRunning() const;

 private:
  std::unique_ptr<core::WorkerThread> thread_;
};

}  // namespace nrv::input
