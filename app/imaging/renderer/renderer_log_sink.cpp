#include "imaging/renderer/renderer_log_sink.h"

#include <QCoreApplication>
#include <exception>
#include <string>
#include <utility>

#include "core/crash/error_reporting.h"
#include "core/log/app_errors.h"
#include "core/log/log_service.h"
#include "core/log/native_log_level.h"
#include "native/native_log_sink.h"

namespace nrv::imaging {
namespace {

constexpr const char* kCallbackName = "the renderer's log callback";

// The library logs on whichever thread called it, so every line is posted.
class RendererLogSink final : public native::NativeLogSink {
 public:
  void logNativeEntry(nrv_com_log_level_e level, std::string text) override {
    core::postLog(core::toLogLevel(level), core::LogServices::gfx, std::move(text));
  }
  // The library writes its lines as UTF-8: one that is not is reported, not shown.
  void logMalformedEntry(nrv_com_log_level_e /*level*/, std::string /*text*/) override {
    core::postLog(core::LogLevel::error, core::LogServices::gfx,
                  "The renderer logged a line that is not valid UTF-8.");
  }
  // The one entry the reading refuses is one with an unknown level: a programming fault on the
  // library's side, reported like any other argument error that reaches the callback.
  void logUnreadableEntry(std::string reason) override {
    core::reportUncaught(kCallbackName,
                         std::make_exception_ptr(core::ArgumentError(std::move(reason))));
  }
};

}  // namespace

void relayRendererLogEntry(const NativeLogEntry& entry, bool utf16) noexcept {
  // Lines logged before the application object exists have nowhere to go.
  if (QCoreApplication::instance() == nullptr) {
    return;
  }
  try {
    RendererLogSink sink;
    native::relayNativeLogEntry(entry, utf16, sink);
  } catch (...) {
    // No exception may unwind into the library.
    core::reportUncaught(kCallbackName, std::current_exception());
  }
}

}  // namespace nrv::imaging
