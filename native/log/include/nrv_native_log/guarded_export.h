#pragma once
// The body of a C export that may meet an exception: the call's result, or, when it throws,
// one error line "<export> failed: <what>" through the library's log function and the
// export's failure value. Nothing thrown crosses the library boundary.

#include <exception>
#include <string>
#include <string_view>

#include "nrv_native_log/native_log.h"

namespace nrv::native {

template <class Log, class Call>
auto guardedExport(Log log, const char* exportName, Call call,
                   decltype(call()) onFailure) noexcept {
  try {
    return call();
  } catch (const std::exception& error) {
    try {
      log(LogLevel::error, std::string(exportName) + " failed: " + error.what());
    } catch (...) {
    }
  } catch (...) {
    try {
      log(LogLevel::error, std::string(exportName) + " failed");
    } catch (...) {
    }
  }
  return onFailure;
}

}  // namespace nrv::native
