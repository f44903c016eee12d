// Starts the crash reporter with the application's options and event filter.
#pragma once

#include <string>

namespace nrv::core {

class LogService;

// Events go to "crash-reports/events.jsonl" in the application data folder. Without that
// folder the program runs without crash reporting, and says so in the log.
void startCrashReporting(const std::string& dsn, LogService& log);

}  // namespace nrv::core
