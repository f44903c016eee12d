#pragma once
// Texts of result codes and the one log line written when a call of the API fails:
// [0x<code>] Failed at line <n> of file "<path>".
// "<text of the code>"

#include <source_location>
#include <string>

#include "nrv_com/result.h"
#include "nrv_native_log/native_log.h"

namespace nrv::native::decklink {

using com::HRESULT;

// The system's text for the code, or "unknown error".
std::string resultText(HRESULT result);

std::string failureLine(HRESULT result, unsigned line, const char* file);

// Logs the failure line for the place of the call.
void logFailure(HRESULT result, LogLevel level,
                std::source_location where = std::source_location::current());

// The library's plain log lines.
inline void logLine(std::string message, LogLevel level) { logUtf8(std::move(message), level); }

}  // namespace nrv::native::decklink
