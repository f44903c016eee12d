// One entry of the application log.
#pragma once

#include <chrono>
#include <string>

#include "core/log/log_types.h"

namespace nrv::core {

using LogClock = std::chrono::system_clock;
using LogTimestamp = std::chrono::time_point<LogClock, std::chrono::microseconds>;

inline LogTimestamp logNow() {
  return std::chrono::time_point_cast<std::chrono::microseconds>(LogClock::now());
}

struct LogEntry {
  std::string text;  // message and error detail; may hold several lines and colour escapes
  LogLevel level = LogLevel::info;
  LogServices module = LogServices::main;
  LogTimestamp timestamp;  // wall-clock time of logging, shown in local time

  bool operator==(const LogEntry&) const = default;
};

}  // namespace nrv::core
