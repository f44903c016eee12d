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
  // NRV_API_ADDRESS: the address the local HTTP API listens on; loopback unless set
  // ("0.0.0.0" opens it to the network).
  std::string apiBindAddress = "127.0.0.1";
  // NRV_API_PORT: its port, 1 to 65535 (0 in tests: any free port).
  int apiPort = 8080;
  // NRV_UPDATE_SERVICE: scheme, host and port of the download service the update check asks
  // ("https://host:port"); set but empty, there is no update check.
  std::optional<std::string> updateService;
  bool updateCheckEnabled = true;
};

// Reads the options; a value that cannot be used is logged as a warning and ignored.
ProgramOptions readProgramOptions(LogService& log);

}  // namespace nrv::core
