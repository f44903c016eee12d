#include "camera_log.h"

#include <cstdio>

#include "nrv_native_log/log_format.h"
#include "nrv_text/utf_text.h"

namespace nrv::native {

void logCamera(LogLevel level, std::string_view message) {
  logUtf16(text::utf8ToUtf16(message), level);
}

std::string resultText(com::HRESULT result) {
  if (auto message = com::resultMessage(result)) return *message;
  char text[32];
  std::snprintf(text, sizeof text, "Unknown error 0x%08X", static_cast<unsigned>(result));
  return text;
}

std::string failureLine(std::string_view description, com::HRESULT result,
                        std::source_location where) {
  return formatMessage("{}\nLine {} - [{}]: {}", description, where.line(), result,
                       resultText(result));
}

std::string withResult(std::string_view pattern, com::HRESULT result) {
  return formatMessage(pattern, result, resultText(result));
}

}  // namespace nrv::native
