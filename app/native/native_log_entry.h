// Reading the log entries of a native library: the strict level parse, and the text.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "nrv_native_log/native_log_abi.h"

namespace nrv::native {

// The argument error of every strict parse of a native code:
// "Unknown value for <enumeration>: <code>".
std::invalid_argument unknownValueError(std::string_view enumerationName, std::int64_t code);

// A native level code as the enumeration; throws unknownValueError for any other code.
nrv_com_log_level_e parseNativeLogLevel(std::int64_t code);
// "nrv_com_log_level_e.success" and so on.
std::string nativeLogLevelText(nrv_com_log_level_e level);

// The units of an entry's text up to its first zero unit, as the library wrote them; none for a
// null text or a length of 0.
std::optional<std::string_view> utf8EntryUnits(const NativeLogEntry& entry);
// The text of an entry, read as above. Malformed sequences become U+FFFD, so one bad byte never
// loses a whole line.
std::optional<std::string> utf8EntryText(const NativeLogEntry& entry);
std::optional<std::string> utf16EntryText(const NativeLogEntry& entry);

}  // namespace nrv::native
