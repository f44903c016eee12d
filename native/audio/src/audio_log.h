#pragma once
// The audio library writes every message to the UTF-8 channel of its log module.

#include <string_view>

#include "nrv_native_log/log_format.h"
#include "nrv_native_log/native_log.h"

namespace nrv::native {

inline void logAudio(LogLevel level, std::string_view message) {
  logUtf8(std::string(message), level);
}

template <class... Args>
void logAudio(LogLevel level, std::string_view pattern, const Args&... args) {
  logUtf8(formatMessage(pattern, args...), level);
}

}  // namespace nrv::native
