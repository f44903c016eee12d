// Text forms of log entries: the file line, the console line and the error detail.
#pragma once

#include <string>
#include <string_view>

#include "core/log/app_errors.h"
#include "core/log/log_entry.h"

namespace nrv::core {

// Removes every ANSI colour escape (ESC '[' digits-and-semicolons 'm').
std::string stripColourEscapes(std::string_view text);

// "HH:MM:SS" of a timestamp in local time.
std::string formatLocalTime(LogTimestamp timestamp);
// "yyyyMMdd_HHmmss" of a timestamp in local time.
std::string formatFileStamp(LogTimestamp timestamp);

// "[LEVEL] [TAG] [HH:MM:SS] text\n", without colour escapes. Only the first line of a
// multi-line text carries the prefix.
std::string formatLogLine(const LogEntry& entry);

// The same line with the level, tag and time coloured for a terminal; the message keeps
// its own colour escapes.
std::string formatConsoleLine(const LogEntry& entry);

// What an error object adds after the message of an entry.
std::string formatErrorDetail(const LoggedError& error);

}  // namespace nrv::core
