// Where the library's log entries go: the callbacks of setLogCallbacks, one pair for the
// whole process. Any thread may log; the entry is delivered on that thread.
#pragma once

#include "nrv_renderer_opencl.h"

#include <string>
#include <string_view>

namespace nrv::renderer {

enum class LogLevel : uint8_t {
  success = nrv_com_log_level_success,
  info = nrv_com_log_level_info,
  warning = nrv_com_log_level_warning,
  error = nrv_com_log_level_error,
  fatal = nrv_com_log_level_fatal,
};

void setLogCallbacks(nrv_rocl_log_callback_utf8 utf8Callback,
                     nrv_rocl_log_callback_utf16 utf16Callback);

// Hands one entry to the UTF-8 callback, else the UTF-16 callback, else standard error.
void logMessage(LogLevel level, std::string_view text);

// UTF-8 to UTF-16; malformed bytes become U+FFFD.
std::u16string toUtf16(std::string_view utf8);

}  // namespace nrv::renderer
