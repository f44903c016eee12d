// What the environment may change about a run of the program.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace nrv::core {

class LogService;

struct ProgramOptions {
  // NRV_EXIT_AFTER_STARTUP_MS: a test aid; the program closes its window (through the normal
  // close path) this long after the initialisation sequence has ended.
  std::optional<std::chrono::milliseconds> exitAfterStartup;
  // NRV_CRASH_REPORT_DSN: the crash reporter's endpoint identifier; empty by default.
  std::string crashReportDsn;
};

// Reads the options; a value that cannot be used is logged as a warning and ignored.
ProgramOptions readProgramOptions(LogService& log);

}  // namespace nrv::core
