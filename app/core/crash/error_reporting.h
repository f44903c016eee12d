// What happens to errors nobody else handles: logged, reported, never passed on.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/app_errors.h"
#include "core/log/log_types.h"

namespace nrv::core {

// Logs (error, MAIN) "Uncaught exception in <where>" with the error and reports it to the
// crash reporter. Any thread (the log line is made on the main thread); never throws.
void reportUncaught(std::string_view where, std::exception_ptr error) noexcept;

// Logs message at error level and reports the error to the crash reporter.
void logErrorAndReport(std::string message, LogServices module, const LoggedError& error);

// Installs a std::terminate handler that writes a fatal crash event and what the log holds
// before the process ends.
void installTerminateHandler();

}  // namespace nrv::core
