#include "log_module.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string_view>

#include "nrv_native_log/native_log.h"
#include "nrv_text/utf_text.h"

namespace nrv::native {
namespace {

std::uint32_t currentThreadId() { return static_cast<std::uint32_t>(gettid()); }

// One line "[STDOUT] <message>" on the C standard output, under the stream's own lock so that
// lines of different threads never interleave. UTF-16 messages are echoed as UTF-8 too: a
// wide write would silence every later narrow write of the process.
void writeStdoutLogLine(std::string_view message) {
  flockfile(stdout);
  fputs_unlocked("[STDOUT] ", stdout);
  fwrite_unlocked(message.data(), 1, message.size(), stdout);
  fputc_unlocked('\n', stdout);
  fflush_unlocked(stdout);
  funlockfile(stdout);
}

void deliver(NativeLogCallback callback, LogLevel level, void* text, std::size_t length) {
  NativeLogEntry entry{};
  entry.level = static_cast<std::uint8_t>(level);
  entry.text = text;
  entry.length = length;
  callback(entry);
}

}  // namespace

LogModule& LogModule::instance() {
  static LogModule module;
  return module;
}

void LogModule::setCallbacksOfThisThread(LogCallbacks callbacks) {
  std::unique_lock lock(callbacksMutex_);
  callbacks_[currentThreadId()] = callbacks;
}

void LogModule::clearAllCallbacks() {
  std::unique_lock lock(callbacksMutex_);
  callbacks_.clear();
}

LogCallbacks LogModule::callbacksOfThisThread() const {
  std::shared_lock lock(callbacksMutex_);
  auto found = callbacks_.find(currentThreadId());
  return found == callbacks_.end() ? LogCallbacks{} : found->second;
}

namespace {

// Both channels log the same way: to the thread's callback, or queued and echoed.
template <class CharT, class Echo>
void logTo(LogChannel<CharT>& (LogModule::*channelOf)(),
           NativeLogCallback LogCallbacks::*callbackOf, std::basic_string<CharT> message,
           LogLevel level, Echo echo) noexcept {
  try {
    LogModule& module = LogModule::instance();
    LogChannel<CharT>& channel = (module.*channelOf)();
    if (NativeLogCallback callback = module.callbacksOfThisThread().*callbackOf) {
      deliver(callback, level, message.data(), message.size());
      return;
    }
    channel.push(level, message);
    echo(message);
  } catch (...) {
    // Logging must never take its caller down; a message that cannot be stored is lost.
  }
}

}  // namespace

void logUtf8(std::string message, LogLevel level) noexcept {
  logTo(&LogModule::utf8Channel, &LogCallbacks::utf8, std::move(message), level,
        [](const std::string& text) { writeStdoutLogLine(text); });
}

void logUtf16(std::u16string message, LogLevel level) noexcept {
  logTo(&LogModule::utf16Channel, &LogCallbacks::utf16, std::move(message), level,
        [](const std::u16string& text) { writeStdoutLogLine(nrv::text::utf16ToUtf8(text)); });
}

}  // namespace nrv::native
