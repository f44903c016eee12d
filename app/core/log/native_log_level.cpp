#include "core/log/native_log_level.h"

#include "native/native_log_entry.h"

namespace nrv::core {

LogLevel toLogLevel(nrv_com_log_level_e level) {
  switch (level) {
    case nrv_com_log_level_e::success:
      return LogLevel::success;
    case nrv_com_log_level_e::info:
      return LogLevel::info;
    case nrv_com_log_level_e::warning:
      return LogLevel::warning;
    case nrv_com_log_level_e::error:
      return LogLevel::error;
    case nrv_com_log_level_e::fatal:
      return LogLevel::fatal;
  }
  throw native::unknownValueError("nrv_com_log_level_e", static_cast<std::int64_t>(level));
}

}  // namespace nrv::core
