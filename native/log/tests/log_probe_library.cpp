// A library with nothing but the log module and two exports that log a given text.

#include "nrv_native_log/native_export.h"
#include "nrv_native_log/native_log.h"

NRV_NATIVE_EXPORT void probeLogUtf8(const char* text, std::uint8_t level) {
  nrv::native::logUtf8(text, static_cast<nrv_com_log_level_e>(level));
}

NRV_NATIVE_EXPORT void probeLogUtf16(const char16_t* text, std::uint8_t level) {
  nrv::native::logUtf16(text, static_cast<nrv_com_log_level_e>(level));
}
