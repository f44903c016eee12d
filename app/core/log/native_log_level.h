// The log level of a native library's entry in the application's log.
#pragma once

#include "core/log/log_types.h"
#include "nrv_native_log/native_log_level.h"

namespace nrv::core {

// Each native level goes to the log level of the same name.
LogLevel toLogLevel(nrv_com_log_level_e level);

}  // namespace nrv::core
