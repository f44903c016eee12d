#include "core/log/native_log_callbacks.h"

#include <exception>

#include "core/concurrency/main_thread.h"
#include "core/log/log_service.h"
#include "core/log/native_log_level.h"
#include "native/native_log_sink.h"

namespace nrv::core {
namespace {

// The callbacks have no context argument: they reach the log service by name.
class MainThreadLogSink final : public native::NativeLogSink {
 public:
  explicit MainThreadLogSink(LogServices module) : module_(module) {}
  void logNativeEntry(nrv_com_log_level_e level, std::string text) override {
    log(toLogLevel(level), std::move(text));
  }
  void logUnreadableEntry(std::string reason) override { log(LogLevel::error, std::move(reason)); }

 private:
  void log(LogLevel level, std::string text) {
    if (isMainThread()) logService().logMessage(std::move(text), module_, std::nullopt, level);
  }
  LogServices module_;
};

template <LogServices Module>
void onNativeLogUtf8(NativeLogEntry entry) {
  relayNativeLogEntry(entry, false, Module);
}

template <LogServices Module>
void onNativeLogUtf16(NativeLogEntry entry) {
  relayNativeLogEntry(entry, true, Module);
}

template <LogServices Module>
constexpr NativeLogCallbacks callbacks() {
  return {&onNativeLogUtf8<Module>, &onNativeLogUtf16<Module>};
}

}  // namespace

NativeLogCallbacks nativeLogCallbacksFor(LogServices module) {
  switch (module) {
    case LogServices::decklink:
      return callbacks<LogServices::decklink>();
    case LogServices::camera:
      return callbacks<LogServices::camera>();
    case LogServices::audio:
      return callbacks<LogServices::audio>();
    default:
      return callbacks<LogServices::main>();
  }
}

void relayNativeLogEntry(const NativeLogEntry& entry, bool utf16, LogServices module) noexcept {
  MainThreadLogSink sink(module);
  try {
    native::relayNativeLogEntry(entry, utf16, sink);
  } catch (const std::exception& error) {
    // A failing log is reported instead of unwinding through the library.
    try {
      sink.logUnreadableEntry(error.what());
    } catch (...) {
    }
  } catch (...) {
  }
}

}  // namespace nrv::core
