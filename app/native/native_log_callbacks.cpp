/*
 * Turns a library's log callbacks into lines of the application log. A callback receives nothing
 * but the entry, so the module is fixed at compile time: nativeLogCallbacksFor picks a pair of
 * functions instantiated for it, and both pass their entry with that module to
 * relayNativeLogEntry.
 */
#include "native/native_log_callbacks.h"

#include <exception>

#include "core/concurrency/main_thread.h"
#include "core/log/log_service.h"
#include "native/native_log_entry.h"

namespace nrv::native {
namespace {

template <core::LogServices Module>
void onNativeLogUtf8(NativeLogEntry entry) {
  relayNativeLogEntry(entry, false, Module);
}

template <core::LogServices Module>
void onNativeLogUtf16(NativeLogEntry entry) {
  relayNativeLogEntry(entry, true, Module);
}

template <core::LogServices Module>
constexpr NativeLogCallbacks callbacks() {
  return {&onNativeLogUtf8<Module>, &onNativeLogUtf16<Module>};
}

}  // namespace

NativeLogCallbacks nativeLogCallbacksFor(core::LogServices module) {
  switch (module) {
    case core::LogServices::decklink:
      return callbacks<core::LogServices::decklink>();
    case core::LogServices::camera:
      return callbacks<core::LogServices::camera>();
    case core::LogServices::audio:
      return callbacks<core::LogServices::audio>();
    // A module without a pair of its own is logged as main.
    default:
      return callbacks<core::LogServices::main>();
  }
}

void relayNativeLogEntry(const NativeLogEntry& entry, bool utf16,
                         core::LogServices module) noexcept {
  try {
    const nrv_com_log_level_e level = parseNativeLogLevel(entry.level);
    std::optional<std::string> text = utf16 ? utf16EntryText(entry) : utf8EntryText(entry);
    // The level is parsed before this line, so an unknown level is reported even when the entry
    // has no text. Off the main thread both entries and errors are dropped.
    if (!text || !core::isMainThread()) return;
    core::logService().logMessage(std::move(*text), module, std::nullopt, toLogLevel(level));
  } catch (const std::exception& error) {
    // An entry that cannot be read is reported instead of unwinding through the library.
    if (core::isMainThread()) {
      // Reporting can throw as well, and an exception leaving this noexcept function would end the
      // program.
      try {
        core::logService().logMessage(error.what(), module, std::nullopt, core::LogLevel::error);
      } catch (...) {
      }
    }
  } catch (...) {
  }
}

}  // namespace nrv::native
