#pragma once
// The camera library writes every message to the UTF-16 channel of its log module.

#include <source_location>
#include <string>
#include <string_view>

#include "nrv_com/result.h"
#include "nrv_native_log/native_log.h"

namespace nrv::native {

void logCamera(LogLevel level, std::string_view message);

// The system's message for a result code ("Unspecified error"), or "Unknown error 0x...".
std::string resultText(com::HRESULT result);

// "<description>\nLine <line> - [<result>]: <message>", the line being where the check is.
std::string failureLine(std::string_view description, com::HRESULT result,
                        std::source_location where = std::source_location::current());

// A message whose two placeholders take the result as a signed number and its message.
std::string withResult(std::string_view pattern, com::HRESULT result);

}  // namespace nrv::native
