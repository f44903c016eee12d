#include "imaging/renderer/renderer_log_relay.h"

#include <cstdint>

#include "imaging/renderer/renderer_log_sink.h"

namespace nrv::imaging {
namespace {

// The renderer's entries have the native entry's layout and level codes, with a constant text
// and a signed length; a length of 0 or less has no text to read.
template <typename Entry>
NativeLogEntry nativeEntryOf(const Entry& entry) {
  NativeLogEntry native{};
  native.level = entry.level;
  native.text = const_cast<void*>(static_cast<const void*>(entry.text));  // only ever read
  native.length = entry.length > 0 ? static_cast<std::uint64_t>(entry.length) : 0;
  return native;
}

}  // namespace

void relayRendererLogUtf8(RendererLogEntry entry) noexcept {
  relayRendererLogEntry(nativeEntryOf(entry), false);
}

void relayRendererLogUtf16(RendererLogEntryUtf16 entry) noexcept {
  relayRendererLogEntry(nativeEntryOf(entry), true);
}

}  // namespace nrv::imaging
