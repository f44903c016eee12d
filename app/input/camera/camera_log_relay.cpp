/*
 * Carries the camera library's log entries to the application's log in two ways. The callback logs
 * directly and only on the main thread; the worker's loop pops queued entries through its own
 * binding, posts them, then sleeps for one period. Both share the same level and text conversion,
 * and both drop entries without text.
 */
#include "input/camera/camera_log_relay.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string_view>

#include "core/concurrency/main_thread.h"
#include "core/log/app_errors.h"
#include "core/log/log_service.h"
#include "input/camera/camera_binding.h"
#include "nrv_native_log/utf_text.h"

namespace nrv::input {
namespace {

using core::LogLevel;
using core::LogServices;

void logAt(LogLevel level, std::string text) {
  core::logService().logMessage(std::move(text), LogServices::camera, std::nullopt, level);
}

// Drains every entry counted at the start of the pass, oldest first.
void drainQueue(CameraBinding& binding) {
  const std::uint64_t count = binding.getUtf16LogQueueSize();
  NativeLogEntry entry{};
  // The count is read once, so entries that arrive during the pass wait for the next one; a failed
  // pop ends the pass early.
  for (std::uint64_t i = 0; i < count && binding.popUtf16LogEntry(&entry); ++i) {
    auto* text = static_cast<char16_t*>(entry.text);
    try {
      const LogLevel level = parseNativeLogLevel(entry.level);
      if (auto message = nativeLogText(entry)) {
        core::postLog(level, LogServices::camera, "[ASYNC] " + *message);
      }
    } catch (const core::ArgumentError& error) {
      // One malformed entry loses only itself; the relay goes on.
      core::postLog(LogLevel::error, LogServices::camera, error.what());
    }
    // The text is released only after the message has been built from it, and also after a
    // malformed level, because the catch above has already handled that error.
    binding.deleteWCharArray(text);
  }
}

void waitOnePeriod(std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  // The predicate is never true, so only the elapsed period or a stop request ends the wait; a
  // spurious wake-up goes back to sleep.
  wake.wait_for(lock, stop, CameraLogWorker::kPollPeriod, [] { return false; });
}

}  // namespace

core::LogLevel parseNativeLogLevel(std::uint8_t level) {
  switch (static_cast<nrv_com_log_level_e>(level)) {
    case nrv_com_log_level_e::success: return LogLevel::success;
    case nrv_com_log_level_e::info: return LogLevel::info;
    case nrv_com_log_level_e::warning: return LogLevel::warning;
    case nrv_com_log_level_e::error: return LogLevel::error;
    case nrv_com_log_level_e::fatal: return LogLevel::fatal;
  }
  // The switch has no default, so a byte outside the listed levels drops through to here.
  throw core::ArgumentError("Unknown value for nrv_com_log_level_e: " + std::to_string(level));
}

std::optional<std::string> nativeLogText(const NativeLogEntry& entry) {
  if (entry.text == nullptr || static_cast<std::int64_t>(entry.length) <= 0) return std::nullopt;
  return native::utf16ToUtf8(std::u16string_view(static_cast<const char16_t*>(entry.text)));
}

void onCameraNativeLogUtf16(NativeLogEntry entry) {
  // Runs inside a library call: nothing may leave it.
  try {
    const LogLevel level = parseNativeLogLevel(entry.level);
    const std::optional<std::string> text = nativeLogText(entry);
    if (!text || !core::isMainThread()) return;
    logAt(level, *text);
  } catch (...) {
  }
}

CameraLogWorker::CameraLogWorker(std::filesystem::path libraryFolder, std::function<void()> onEnded) {
  thread_ = std::make_unique<core::WorkerThread>(
      "NRVPro Camera Log Isolate",
      [folder = std::move(libraryFolder), onEnded = std::move(onEnded)](std::stop_token stop) {
        try {
          // Built inside the try so that a library that fails to open still leads to the onEnded
          // post.
          CameraBinding binding(folder);
          while (!stop.stop_requested()) {
            drainQueue(binding);
            waitOnePeriod(stop);
          }
        } catch (...) {
          // Posted before the rethrow, since the post after the try block is skipped on this path.
          core::postToMain(onEnded);
          throw;  // reported by the worker thread
        }
        core::postToMain(onEnded);
      });
}

CameraLogWorker::~CameraLogWorker() = default;

void CameraLogWorker::requestEnd() { thread_->requestStop(); }

bool CameraLogWorker::isRunning() const { return thread_->isRunning(); }

}  // namespace nrv::input
