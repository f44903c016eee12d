/*
 * Converts the raw level and text of a native entry into values the log can use. Levels are
 * checked strictly and fail with an exception, while text is read leniently: it is bounded by the
 * entry's length, cut at the first zero unit and converted to UTF-8.
 */
#include "native/native_log_entry.h"

#include <string>

#include "nrv_text/utf_text.h"

namespace nrv::native {

std::invalid_argument unknownValueError(std::string_view enumerationName, std::int64_t code) {
  return std::invalid_argument("Unknown value for " + std::string(enumerationName) + ": " +
                               std::to_string(code));
}

nrv_com_log_level_e parseNativeLogLevel(std::int64_t code) {
  // A plain range test, which holds only while the enumerators run without gaps from 0 up to
  // fatal.
  if (code < 0 || code > static_cast<std::int64_t>(nrv_com_log_level_e::fatal)) {
    throw unknownValueError("nrv_com_log_level_e", code);
  }
  return static_cast<nrv_com_log_level_e>(code);
}

std::string nativeLogLevelText(nrv_com_log_level_e level) {
  switch (level) {
    case nrv_com_log_level_e::success:
      return "nrv_com_log_level_e.success";
    case nrv_com_log_level_e::info:
      return "nrv_com_log_level_e.info";
    case nrv_com_log_level_e::warning:
      return "nrv_com_log_level_e.warning";
    case nrv_com_log_level_e::error:
      return "nrv_com_log_level_e.error";
    case nrv_com_log_level_e::fatal:
      return "nrv_com_log_level_e.fatal";
  }
  throw unknownValueError("nrv_com_log_level_e", static_cast<std::int64_t>(level));
}

std::optional<std::string_view> utf8EntryUnits(const NativeLogEntry& entry) {
  if (entry.text == nullptr || entry.length == 0) return std::nullopt;
  const std::string_view text(static_cast<const char*>(entry.text), entry.length);
  // When there is no zero, find gives npos and the whole length is kept; "ab\0cd" with length 5
  // gives "ab". A zero in first place gives an empty text, not none.
  return text.substr(0, text.find('\0'));
}

std::optional<std::string> utf8EntryText(const NativeLogEntry& entry) {
  const std::optional<std::string_view> units = utf8EntryUnits(entry);
  if (!units) return std::nullopt;
  return text::sanitizeUtf8(*units);
}

std::optional<std::string> utf16EntryText(const NativeLogEntry& entry) {
  if (entry.text == nullptr || entry.length == 0) return std::nullopt;
  const std::u16string_view text(static_cast<const char16_t*>(entry.text), entry.length);
  return text::utf16ToUtf8(text.substr(0, text.find(u'\0')));
}

}  // namespace nrv::native
