#include "native/native_log_sink.h"

#include <exception>
#include <optional>
#include <string_view>

#include "native/native_log_entry.h"
#include "nrv_text/utf_text.h"

namespace nrv::native {
namespace {

// Takes the entries counted at the start of the pass from one queue.
template <bool utf16, class Size, class Pop, class Free>
void drainQueue(Size& size, Pop& pop, Free& free, NativeLogSink& sink) {
  const std::uint64_t count = size();
  NativeLogEntry entry{};
  for (std::uint64_t i = 0; i < count && pop(&entry); ++i) {
    try {
      relayNativeLogEntry(entry, utf16, sink);
    } catch (...) {
      // The sink could not take this entry; its text is still freed and the others follow.
    }
    if constexpr (utf16) {
      free(static_cast<char16_t*>(entry.text));
    } else {
      free(static_cast<char*>(entry.text));
    }
  }
}

}  // namespace

void relayNativeLogEntry(const NativeLogEntry& entry, bool utf16, NativeLogSink& sink) {
  nrv_com_log_level_e level{};
  std::optional<std::string> text;
  bool malformed = false;
  try {
    level = parseNativeLogLevel(entry.level);
    if (utf16) {
      text = utf16EntryText(entry);
    } else if (const std::optional<std::string_view> units = utf8EntryUnits(entry)) {
      text = text::sanitizeUtf8(*units);
      malformed = *text != *units;  // well-formed text comes out of the replacement unchanged
    }
  } catch (const std::exception& error) {
    sink.logUnreadableEntry(error.what());
    return;
  }
  if (!text) return;
  if (malformed) {
    sink.logMalformedEntry(level, std::move(*text));
  } else {
    sink.logNativeEntry(level, std::move(*text));
  }
}

void drainNativeLogQueues(NativeLogBinding& binding, NativeLogQueues queues, NativeLogSink& sink) {
  if (queues.utf8) {
    drainQueue<false>(binding.getUtf8LogQueueSize, binding.popUtf8LogEntry, binding.deleteCharArray,
                      sink);
  }
  if (queues.utf16) {
    drainQueue<true>(binding.getUtf16LogQueueSize, binding.popUtf16LogEntry,
                     binding.deleteWCharArray, sink);
  }
}

}  // namespace nrv::native
