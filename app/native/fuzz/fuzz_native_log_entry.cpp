// A log entry as a native library hands it over: a level byte and a text of `length` units
// in a buffer of length + 1 units ending in a zero unit, UTF-8 on the one channel and UTF-16
// on the other. The input is the level, a flags byte (bit 0: the UTF-16 channel, bit 1: a
// null text), a 16-bit length (taken modulo the units there are, so that it may stop short
// of the text), then the text. The entry is decoded as the log relay decodes it; the line
// must come out as valid UTF-8, whatever the library's bytes were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "native/native_log_entry.h"
#include "nrv_text/utf_text.h"

using namespace nrv::native;

namespace {

template <class Unit>
std::optional<std::string> decode(const NativeLogEntry& entry) {
  if constexpr (sizeof(Unit) == 2) {
    return utf16EntryText(entry);
  } else {
    return utf8EntryText(entry);
  }
}

template <class Unit>
void relay(std::uint8_t level, bool nullText, std::uint16_t length, const std::uint8_t* bytes,
           std::size_t size) {
  const std::size_t units = size / sizeof(Unit);
  std::vector<Unit> text(units + 1, Unit{0});  // the library's copy, with its zero unit
  std::memcpy(text.data(), bytes, units * sizeof(Unit));
  NativeLogEntry entry{};
  entry.level = level;
  entry.text = nullText ? nullptr : text.data();
  entry.length = length % (units + 1);
  try {
    const nrv_com_log_level_e parsed = parseNativeLogLevel(entry.level);
    (void)nativeLogLevelText(parsed);
  } catch (const std::invalid_argument&) {
    // An unknown level: the relay logs the error and goes on with the next entry.
  }
  const std::optional<std::string> line = decode<Unit>(entry);
  if (!line) {
    if (!nullText && entry.length != 0) std::abort();  // a text was there and was dropped
    return;
  }
  if (nrv::text::sanitizeUtf8(*line) != *line) std::abort();  // the log would get bad bytes
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::uint8_t level = data[0];
  const bool utf16 = (data[1] & 1) != 0;
  const bool nullText = (data[1] & 2) != 0;
  std::uint16_t length;
  std::memcpy(&length, data + 2, sizeof length);
  if (utf16) {
    relay<char16_t>(level, nullText, length, data + 4, size - 4);
  } else {
    relay<char>(level, nullText, length, data + 4, size - 4);
  }
  return 0;
}
